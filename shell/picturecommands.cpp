/*
 * Saves and prints what a paint box shows, together with its window's caption. Saving runs in two
 * steps, choosing a file and then writing it, and the second can be called alone when the file is
 * known. Both saving and printing build their picture through shownPicture, reach the platform
 * through hooks or library calls, and log failures in the Messages window.
 */
#include "shell/picturecommands.h"

#include "forms/messagelog.h"
#include "forms/quorvane1.h"

namespace {

// What a paint box shows, with its window's caption. A paint box whose
// drawing is not recorded shows its white surface.
platform::Picture shownPicture(const platform::PaintBox& box, const std::string& caption,
                               platform::DisplayList& white) {
  // Null when no drawing is recorded; a blank list of the box's own size then takes its place.
  const platform::DisplayList* drawing = box.picture();
  if (drawing == nullptr) {
    white = platform::DisplayList(box.width(), box.height());
    drawing = &white;
  }
  // The picture holds a pointer to the drawing, not a copy. That is why the blank list is the
  // caller's variable: a local one here would be gone on return.
  return {drawing, caption};
}

}  // namespace

void savePicture() { savePictureOf(fmain->canvas1, fmain->caption()); }

void savePictureAs(const platform::PictureFile& file) {
  savePictureOfAs(fmain->canvas1, fmain->caption(), file);
}

void savePictureOf(const platform::PaintBox& box, const std::string& caption) {
  const auto& choose = platform::pictureHooks().chooseFile;
  // Starts with a name derived from the caption; the chooser receives the object itself and may
  // change it.
  platform::PictureFile file{platform::pictureNameFor(caption)};
  // Without a chooser, or when it returns false, this ends with no file and no log line.
  if (!choose || !choose(file)) return;
  savePictureOfAs(box, caption, file);
}

void savePictureOfAs(const platform::PaintBox& box, const std::string& caption,
                     const platform::PictureFile& file) {
  // Declared outside the call below so that it outlives the writing; it stays unused if the box
  // has a recorded drawing.
  platform::DisplayList white;
  // An empty reason means the file was written.
  const std::string reason = platform::writePictureFile(shownPicture(box, caption, white), file);
  if (reason.empty()) {
    logLine("Picture saved in file %s", file.name.c_str());
  } else {
    logLine("Cannot write the picture file \"%s\": %s", file.name.c_str(), reason.c_str());
  }
}

void printPicture() {
  const auto& print = platform::pictureHooks().print;
  if (!print) return;
  platform::DisplayList white;
  std::string reason;
  // Just the failed outcome is logged, with the reason the hook filled in. Other outcomes pass
  // silently.
  if (print(shownPicture(fmain->canvas1, fmain->caption(), white), reason) ==
      platform::PrintOutcome::failed) {
    logLine("Cannot print the picture: %s", reason.c_str());
  }
}
