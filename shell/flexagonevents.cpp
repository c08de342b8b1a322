/*
 * Routes the Flexagon window's input to the flex commands: small adapters fit the key and mouse
 * signatures, and the connecting function stores them and the commands in the form's handler
 * fields.
 */
#include "shell/flexagonevents.h"

#include "platform/keys.h"
#include "shell/flexcommands.h"
#include "shell/help.h"

namespace {

// flexKey takes the character by value, so the form gets its key back unchanged.
void FormKeyPress(char& key) { flexKey(key); }

void FormKeyDown(int& key, platform::ShiftState) {
  if (key == platform::vkF1) showHelp();
}

void canvas2MouseDown(platform::MouseButton button, platform::ShiftState, int x, int y) {
  if (button == platform::MouseButton::Left) flexClickAt(x, y);
}

}  // namespace

void connectFlexagon(Tfflexagon& form) {
  form.onKeyPress = FormKeyPress;
  form.onKeyDown = FormKeyDown;
  // These five buttons need a lambda to supply which flex is meant; the commands without arguments
  // are stored directly.
  form.bpinch.onClick = [] { flexOnce(Flex::Pinch); };
  form.binverse.onClick = [] { flexOnce(Flex::InversePinch); };
  form.bnext.onClick = [] { flexOnce(Flex::NextCorner); };
  form.bprevious.onClick = [] { flexOnce(Flex::PreviousCorner); };
  form.bturn.onClick = [] { flexOnce(Flex::TurnOver); };
  form.bundo.onClick = flexUndo;
  form.bredo.onClick = flexRedo;
  form.breset.onClick = flexReset;
  form.bstep.onClick = flexStep;
  form.bplay.onClick = flexPlay;
  form.bcopy.onClick = flexCopyTraverse;
  form.bsave.onClick = flexSavePicture;
  form.canvas2.onPaint = repaintFlexagon;
  form.canvas2.onMouseDown = canvas2MouseDown;
  form.timer1.onTimer = flexTick;
  // Menu items are matched by name, so an item renamed in the form must be renamed here too or it
  // is left without its command.
  for (platform::MenuItem& item : form.menu3.items) {
    if (item.name == "FlexUndo1") item.onClick = flexUndo;
    if (item.name == "FlexRedo1") item.onClick = flexRedo;
    if (item.name == "FlexReset1") item.onClick = flexReset;
    if (item.name == "FlexStep1") item.onClick = flexStep;
    if (item.name == "FlexPlay1") item.onClick = flexPlay;
    if (item.name == "FlexCopy1") item.onClick = flexCopyTraverse;
    if (item.name == "FlexSavePicture1") item.onClick = flexSavePicture;
    if (item.name == "FlexHelp1") item.onClick = showHelp;
  }
}
