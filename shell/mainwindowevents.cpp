#include "shell/mainwindowevents.h"

#include "platform/keys.h"
#include "shell/help.h"
#include "shell/program.h"
#include "viewer/navigation.h"
#include "viewer/viewmaps.h"

namespace {

void FormActivate() { showStartupInfo(); }

void FormKeyPress(char& key) { viewKey(key); }

void FormKeyDown(int& key, platform::ShiftState) {
  if (key == platform::vkPrior) {
    viewKey('>');
  } else if (key == platform::vkNext) {
    viewKey('<');
  } else if (key == platform::vkF1) {
    showHelp();
  }
}

void canvas1Paint() { viewMaps(ViewRequest::repaint); }

void canvas1MouseDown(platform::MouseButton, platform::ShiftState shift, int x, int y) {
  selectMapAt(shift, x, y);
}

void Parameters1Click() { menuCommand(menuParameters); }
void Messages1Click() { menuCommand(menuMessages); }
void Exit1Click() { menuCommand(menuExit); }
void Help1Click() { showHelp(); }
void About1Click() { showAbout(); }

}  // namespace

void connectMainWindow(Tfmain& form) {
  form.onActivate = FormActivate;
  form.onKeyPress = FormKeyPress;
  form.onKeyDown = FormKeyDown;
  form.canvas1.onPaint = canvas1Paint;
  form.canvas1.onMouseDown = canvas1MouseDown;
  for (platform::MenuItem& item : form.menu1.items) {
    if (item.name == "Parameters1") item.onClick = Parameters1Click;
    if (item.name == "Messages1") item.onClick = Messages1Click;
    if (item.name == "Exit1") item.onClick = Exit1Click;
    if (item.name == "Help1") item.onClick = Help1Click;
    if (item.name == "About1") item.onClick = About1Click;
  }
}
