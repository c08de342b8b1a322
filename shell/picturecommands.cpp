#include "shell/picturecommands.h"

#include <algorithm>

#include "catalogue/mapidentity.h"
#include "forms/messagelog.h"
#include "shell/program.h"
#include "platform/textformat.h"
#include "shell/statusline.h"
#include "forms/quorvane1.h"
#include "platform/echotext.h"

namespace {

// What a paint box shows, with its window's caption. A paint box whose
// drawing is not recorded shows its white surface.
platform::Picture shownPicture(const platform::PaintBox& box, const std::string& caption,
                               platform::DisplayList& white) {
  const platform::DisplayList* drawing = box.picture();
  if (drawing == nullptr) {
    white = platform::DisplayList(box.width(), box.height());
    drawing = &white;
  }
  return {drawing, caption};
}

// The drawing with each cell's map named under it, "#INDEX (n=N #K)", in
// the face-number font's family at a size that fits the cell.
platform::DisplayList labelled(const platform::DisplayList& drawing) {
  platform::DisplayList copy = drawing;
  const ProgramState& state = programState();
  platform::Canvas* measure = fmain->canvas1.canvas();
  if (!state.drawn || measure == nullptr) return copy;
  const ViewState& view = *state.drawn;
  const ViewGrid& grid = view.grid;
  platform::Font font;
  font.name = "MS Sans Serif";
  font.color = platform::clBlack;
  font.height = std::clamp(grid.cellHeight / 14, 9, 16);
  const platform::Font kept = measure->font;
  measure->font = font;
  int index = view.firstIndex;
  for (int r = 0; r < grid.side && index <= view.lastIndex; ++r) {
    for (int c = 0; c < grid.side && index <= view.lastIndex; ++c, ++index) {
      const std::string text = mapIdentity(state.catalogue, index);
      const int width = measure->textWidth(text);
      const int height = measure->textHeight(text);
      const int x = c * grid.cellWidth + (grid.cellWidth - width) / 2;
      const int y = (r + 1) * grid.cellHeight - height - 1;
      copy.textOut(x, y, text, width, height, font, platform::clWhite);
    }
  }
  measure->font = kept;
  return copy;
}

}  // namespace

void savePicture() { savePictureOf(fmain->canvas1, fmain->caption()); }

void savePictureAs(const platform::PictureFile& file) {
  savePictureOfAs(fmain->canvas1, fmain->caption(), file);
}

void savePictureOf(const platform::PaintBox& box, const std::string& caption) {
  const auto& choose = platform::pictureHooks().chooseFile;
  platform::PictureFile file{platform::pictureNameFor(caption)};
  if (!choose || !choose(file)) return;
  savePictureOfAs(box, caption, file);
}

void savePictureOfAs(const platform::PaintBox& box, const std::string& caption,
                     const platform::PictureFile& file) {
  platform::DisplayList white;
  platform::Picture picture = shownPicture(box, caption, white);
  // Labels name the main window's cells; another window's drawing has none.
  platform::DisplayList withLabels;
  if (file.labels && &box == &fmain->canvas1) {
    withLabels = labelled(*picture.drawing);
    picture.drawing = &withLabels;
  }
  const std::string reason = platform::writePictureFile(picture, file);
  if (reason.empty()) {
    tellOutcome(platform::formatText("Picture saved in file %s",
                                     platform::echoText(file.name).c_str()));
  } else {
    tellOutcome(platform::formatText("Cannot write the picture file \"%s\": %s",
                                     platform::echoText(file.name).c_str(), reason.c_str()));
  }
}

void printPicture() {
  const auto& print = platform::pictureHooks().print;
  if (!print) return;
  platform::DisplayList white;
  std::string reason;
  if (print(shownPicture(fmain->canvas1, fmain->caption(), white), reason) ==
      platform::PrintOutcome::failed) {
    tellOutcome(platform::formatText("Cannot print the picture: %s", reason.c_str()));
  }
}
