/*
 * Writes the main window's status bar: a summary of the view shown, and the outcome of a command.
 * Both go through fmain, which must be set first, and tellOutcome also logs its line.
 */
#include "shell/statusline.h"

#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/textformat.h"

namespace {

std::string modeText(const ViewOptions& options) {
  std::string mode;
  if (options.show == showMaps) {
    mode = "Maps";
  } else if (options.show == showStrips) {
    mode = options.completeStrips ? "Complete strips" : "1/3 strips";
  } else {
    mode = "Strip lists";
  }
  if (options.faceNumbers && options.show != showStripLists) mode += ", face numbers";
  if (options.normalise && options.show != showMaps) mode += ", normalized";
  return mode;
}

}  // namespace

void showViewStatus(const ViewState& view) {
  // The view's last number follows from its span of indexes: first 4 with indexes 20 to 22 ends at
  // 6.
  const int last = view.first + (view.lastIndex - view.firstIndex);
  fmain->statusBar1.setView(platform::formatText(
      "Order %d: #%d - #%d of %d  |  %s", view.order, view.first, last, view.orderCount,
      modeText(view.options).c_str()));
}

void tellOutcome(std::string_view line) {
  logText(line);
  setOutcome(line);
}

void setOutcome(std::string_view line) { fmain->statusBar1.setOutcome(std::string(line)); }

void clampFieldTo(platform::Edit& field, int value, const std::string& why) {
  // The old text is read before setFieldValue overwrites it, so the message can quote what was
  // typed, even if that was no number.
  const std::string before = field.text();
  setFieldValue(field, value);
  setOutcome(platform::formatText("%s %s became %d%s%s", field.label().c_str(), before.c_str(), value,
                                  why.empty() ? "" : ": ", why.c_str()));
}
