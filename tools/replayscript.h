#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/font.h"
#include "platform/identifydialog.h"
#include "platform/templatedialog.h"
#include "platform/picture.h"

namespace platform::qt {
class ImageCanvas;
}

// Carries out a replay script against the program's forms, one action per
// line, as a user at the windows would.
class ReplayScript {
 public:
  ReplayScript(platform::qt::ImageCanvas& canvas, std::ostream& out, std::ostream& err);
  ~ReplayScript();
  ReplayScript(const ReplayScript&) = delete;
  ReplayScript& operator=(const ReplayScript&) = delete;

  // Runs every line; returns the exit status: 0, or 2 at a line that is not understood.
  int run(std::istream& script);

 private:
  enum class Outcome { Done, Stop, NotUnderstood };
  Outcome perform(const std::string& verb, const std::string& rest);

  bool setControl(const std::string& name, const std::string& value);
  bool leave(const std::string& name);
  bool click(const std::string& args);
  bool enter(const std::string& name);
  bool font(const std::string& args);
  bool key(const std::string& name);
  bool mouse(const std::string& args);
  bool find(const std::string& text);
  bool identify(const std::string& args);
  bool identifySelect(const std::string& args);
  void printIdentifyDialog();
  bool hint(const std::string& args);
  bool size(const std::string& args);
  bool saveCanvas(const std::string& file);
  bool saveMessages(const std::string& file);
  bool savePicture(const std::string& args, const char* menuItem = "SavePicture1");
  bool flexClick(const std::string& name);
  bool flexRow(const std::string& args);
  bool printPicture(const std::string& target);
  bool print(const std::string& what);
  bool makeTemplate(const std::string& args);
  bool exportCsv(const std::string& args);
  bool select(const std::string& args);
  void copy();
  void find(bool forward);

  platform::qt::ImageCanvas& canvas_;
  std::ostream& out_;
  std::ostream& err_;
  std::optional<platform::Font> nextFont_;
  std::optional<std::string> nextFind_;
  std::optional<platform::IdentifyEntry> nextIdentify_;
  std::optional<platform::TemplateChoice> nextTemplate_;
  // What the save and print dialogs answer when the menu asks next.
  std::optional<platform::PictureFile> nextPictureFile_;
  std::optional<std::string> nextPrinter_;
  std::optional<std::string> nextCsvFile_;
  std::string findText_;
};
