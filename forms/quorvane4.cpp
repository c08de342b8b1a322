/*
 * Builds the Flexagon window: a row of buttons on top, the canvas in the space below it, a popup
 * menu and a timer. The constructor only assembles and labels these parts; no flex is made here.
 */
#include "forms/quorvane4.h"

#include "forms/windowsizes.h"

Tfflexagon* fflexagon = nullptr;

namespace {

// Moves the top of the client area down by the button row and takes the same height off, so the
// bottom edge stays put: a client area 1000 by 700 gives a canvas 663 high that starts at 37.
platform::Bounds belowButtons(const platform::Bounds& outer) {
  const platform::Bounds client = clientArea(outer);
  return {0, flexButtonRowHeight, client.width, client.height - flexButtonRowHeight};
}

}  // namespace

Tfflexagon::Tfflexagon()
    : Form("fflexagon", "Flexagon", {60, 90, 1180, 780}), canvas2("canvas2", belowButtons(bounds())) {
  font = windowFont();
  // The timer is added along with the visible controls, after the canvas.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &bpinch, &binverse, &bnext, &bprevious, &bturn, &bundo, &bredo, &breset, &bstep,
           &bplay, &bcopy, &bsave, &sanimate, &canvas2, &timer1}) {
    addControl(*c);
  }
  // The keys named in these hints are only text. Undo, redo, copy and save also carry theirs in
  // the menu below, so the two must be changed together.
  bpinch.hint = "Pinch flex at the red corner (P)";
  binverse.hint = "The inverse pinch flex at the red corner (Shift+P or ')";
  bnext.hint = "Move the pinch corner on by one corner, counter-clockwise (> or .)";
  bprevious.hint = "Move the pinch corner back by one corner (< or ,)";
  bturn.hint = "Turn the flexagon over about the line to the red corner (^)";
  bundo.hint = "Take back the last flex (Ctrl+Z)";
  bredo.hint = "Make the flex taken back again (Ctrl+Shift+Z)";
  breset.hint = "Back to the start, where the folding template's recipe ends";
  bstep.hint = "The next flex of the Tuckerman traverse (T)";
  bplay.hint = "Play the Tuckerman traverse, or stop it";
  bcopy.hint = "Copy the Tuckerman traverse from here as text (Ctrl+C)";
  bsave.hint = "Save this drawing as a PNG, SVG or PDF file (Ctrl+S)";
  sanimate.hint = "Show each flex moving; the next key never waits for it";
  menu3.items = {
      {"FlexUndo1", "Undo", {}, "Ctrl+Z"},
      {"FlexRedo1", "Redo", {}, "Ctrl+Shift+Z"},
      {"FlexReset1", "Reset", {}, {}},
      {"FlexStep1", "Step traverse", {}, {}},
      {"FlexPlay1", "Play traverse", {}, {}},
      {"FlexCopy1", "Copy traverse", {}, "Ctrl+C"},
      {"FlexSavePicture1", "Save picture...", {}, "Ctrl+S"},
      {"FlexHelp1", "Help", {}, "F1"},
  };
  setPopupMenu(menu3);
}
