/*
 * Builds the forms before each test, gives the main window's paint box an image canvas of its own
 * size, and collects reported errors in two parallel lists. Generation goes through the real
 * button's click, and its messages are read back from the Messages window.
 */
#include "programtest.h"

#include "forms/quorvane1.h"
#include "forms/quorvane2.h"
#include "forms/quorvane3.h"
#include "platform/application.h"
#include "shell/program.h"

void ProgramTest::SetUp() {
  createForms();
  canvas =
      std::make_unique<platform::qt::ImageCanvas>(fmain->canvas1.width(), fmain->canvas1.height());
  fmain->canvas1.attachCanvas(canvas.get());
  platform::application().errorDisplay = [this](const std::string& field,
                                                const std::string& message) {
    errors.push_back(message);
    errorFields.push_back(field);
  };
}

void ProgramTest::TearDown() {
  // The callback captures this fixture, so it must not outlive the test.
  platform::application().errorDisplay = nullptr;
  destroyForms();
}

void ProgramTest::run(const std::function<void()>& handler) {
  platform::application().handle(handler);
}

// A `first` at or past the line count gives an empty list.
std::vector<std::string> ProgramTest::messages(std::size_t first) const {
  std::vector<std::string> lines;
  const auto& store = fmessages->tty1.lines;
  for (std::size_t i = first; i < store.count(); ++i) lines.push_back(store.line(i));
  return lines;
}

std::size_t ProgramTest::messageCount() const { return fmessages->tty1.lines.count(); }

void ProgramTest::generate(int lastOrder, int list) {
  fparameters->tomax.setText(std::to_string(lastOrder));
  fparameters->sshow.setItemIndex(list);
  run([] { fparameters->bgenerate.click(); });
}
