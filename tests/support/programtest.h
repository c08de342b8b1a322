#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/quorvane3.h"
#include "platform/qt/imagecanvas.h"
#include "shell/program.h"

// The program's catalogue, and the view its main window has drawn.
inline Catalogue& programCatalogue() { return programState().catalogue; }
inline const std::optional<ViewState>& drawnView() { return programState().drawn; }

// The three forms as the program builds them, with an image canvas of the
// paint box's size attached, and the error box replaced by a list of messages
// and the fields they name.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a handler as the message loop would: an exception becomes an error message.
  void run(const std::function<void()>& handler);

  // Every line of the Messages window, and those from line `first` on.
  std::vector<std::string> messages(std::size_t first = 0) const;
  std::size_t messageCount() const;

  // Sets Last order and List, then generates.
  void generate(int lastOrder, int list = listNone);

  std::unique_ptr<platform::qt::ImageCanvas> canvas;
  std::vector<std::string> errors;
  std::vector<std::string> errorFields;
};
