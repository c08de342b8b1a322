/*
 * Translates the main window's events into calls of the command functions. The handlers hold
 * almost no logic: keys become navigation commands, the mouse is matched against the view last
 * drawn, and menu items each call one command. connectMainWindow installs them all on the form,
 * along with the two callbacks of the Identify dialog. What they share is the program state, above
 * all its drawn view, which is empty until a first view exists.
 */
#include "shell/mainwindowevents.h"

#include "platform/keys.h"
#include "shell/exportcommand.h"
#include "shell/findcommand.h"
#include "shell/flexcommands.h"
#include "shell/foldingcommand.h"
#include "shell/help.h"
#include "shell/identifycommand.h"
#include "shell/navigationcommands.h"
#include "shell/picturecommands.h"
#include "shell/program.h"
#include "shell/viewcommand.h"
#include "viewer/maphint.h"

namespace {

// Activation comes again whenever the window regains focus; startupShown keeps the banner to the
// first time.
void FormActivate() { showStartupInfo(); }

void FormKeyPress(char& key) { viewKey(key); }

void FormKeyDown(int& key, platform::ShiftState) {
  // Page Up pages forward and Page Down back: viewKey handles '>' together with '.', and '<'
  // together with ','.
  if (key == platform::vkPrior) {
    viewKey('>');
  } else if (key == platform::vkNext) {
    viewKey('<');
  } else if (key == platform::vkF1) {
    showHelp();
  } else if (key == platform::vkHome) {
    viewHome();
  } else if (key == platform::vkEnd) {
    viewEnd();
  } else if (key == platform::vkEscape) {
    // Does nothing when no grid has been kept, as after a second Escape in a row.
    backToGrid();
  }
}

void canvas1Paint() { repaintView(); }

void canvas1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y) {
  ProgramState& state = programState();
  // The position means something only on a drawn view, so before the first one no click is
  // recorded.
  if (button == platform::MouseButton::Right && state.drawn) {
    // firstIndex ties the click to the view it was made on, because the record stays after another
    // view replaces that one. With it a reader can tell whether x and y still apply.
    state.rightClick = ProgramState::RightClick{x, y, state.drawn->firstIndex};
  }
  // Called for every button; selectMapAt looks for the middle button in shift and returns for the
  // rest, so a right click is recorded without opening a map.
  selectMapAt(shift, x, y);
}

// For touchpads and mice without a middle button.
void canvas1DblClick(platform::MouseButton button, platform::ShiftState, int x, int y) {
  // Other buttons are left out, so a quick double right click does not open a map.
  if (button == platform::MouseButton::Left) openMapAt(x, y);
}

std::string canvas1Hint(int x, int y, platform::Rect& area) {
  const ProgramState& state = programState();
  // With no view drawn the hint is empty and area is left as the caller set it.
  return state.drawn ? mapHintAt(state.catalogue, *state.drawn, x, y, area) : std::string();
}

void Parameters1Click() { menuCommand(menuParameters); }
void Messages1Click() { menuCommand(menuMessages); }
void Findmap1Click() { findMap(); }
void Flex1Click() { flexMap(); }
void Identify1Click() { identifyFlexagon(); }
void SavePicture1Click() { savePicture(); }
void Print1Click() { printPicture(); }
void Exit1Click() { menuCommand(menuExit); }
void FoldingTemplate1Click() { foldingTemplateCommand(); }
void ExportCsv1Click() { exportOrderCommand(); }
void Help1Click() { showHelp(); }
void About1Click() { showAbout(); }

}  // namespace

void connectMainWindow(Tfmain& form) {
  form.onActivate = FormActivate;
  form.onKeyPress = FormKeyPress;
  form.onKeyDown = FormKeyDown;
  form.canvas1.onPaint = canvas1Paint;
  form.canvas1.onMouseDown = canvas1MouseDown;
  form.canvas1.onDoubleClick = canvas1DblClick;
  form.canvas1.onHint = canvas1Hint;
  // Both callbacks belong together: onSelect's position refers to the matches the last onIdentify
  // returned.
  form.IdentifyDialog1.onIdentify = identifyAnswer;
  form.IdentifyDialog1.onSelect = showIdentified;
  // Items are found by name, not by position, so the menu can be reordered freely. Renaming an
  // item needs the same change here, since an item that matches no name gets no handler and no
  // error is raised.
  for (platform::MenuItem& item : form.menu1.items) {
    if (item.name == "Parameters1") item.onClick = Parameters1Click;
    if (item.name == "Messages1") item.onClick = Messages1Click;
    if (item.name == "Findmap1") item.onClick = Findmap1Click;
    if (item.name == "Flex1") item.onClick = Flex1Click;
    if (item.name == "Identify1") item.onClick = Identify1Click;
    if (item.name == "SavePicture1") item.onClick = SavePicture1Click;
    if (item.name == "Print1") item.onClick = Print1Click;
    if (item.name == "Exit1") item.onClick = Exit1Click;
    if (item.name == "FoldingTemplate1") item.onClick = FoldingTemplate1Click;
    if (item.name == "ExportCsv1") item.onClick = ExportCsv1Click;
    if (item.name == "Help1") item.onClick = Help1Click;
    if (item.name == "About1") item.onClick = About1Click;
  }
}
