#include "shell/picturecommands.h"

#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "platform/echotext.h"

namespace {

// What the main window shows, with its caption. A paint box whose drawing is
// not recorded shows its white surface.
platform::Picture shownPicture(platform::DisplayList& white) {
  const platform::DisplayList* drawing = fmain->canvas1.picture();
  if (drawing == nullptr) {
    white = platform::DisplayList(fmain->canvas1.width(), fmain->canvas1.height());
    drawing = &white;
  }
  return {drawing, fmain->caption()};
}

}  // namespace

void savePicture() {
  const auto& choose = platform::pictureHooks().chooseFile;
  platform::PictureFile file{platform::pictureNameFor(fmain->caption())};
  if (!choose || !choose(file)) return;
  savePictureAs(file);
}

void savePictureAs(const platform::PictureFile& file) {
  platform::DisplayList white;
  const std::string reason = platform::writePictureFile(shownPicture(white), file);
  if (reason.empty()) {
    logLine("Picture saved in file %s", platform::echoText(file.name).c_str());
  } else {
    logLine("Cannot write the picture file \"%s\": %s", platform::echoText(file.name).c_str(),
            reason.c_str());
  }
}

void printPicture() {
  const auto& print = platform::pictureHooks().print;
  if (!print) return;
  platform::DisplayList white;
  std::string reason;
  if (print(shownPicture(white), reason) == platform::PrintOutcome::failed) {
    logLine("Cannot print the picture: %s", reason.c_str());
  }
}
