/*
 * Builds the main window and hands its events on to viewer and program functions. The constructor
 * ties each callback to a method of Tfmain, and these do little more than pass on a key, a
 * position or a command number. Painting runs viewMaps, the same function the button in
 * Tfparameters runs.
 */
#include "shell/quorvane1.h"

#include "shell/program.h"
#include "shell/windowsizes.h"
#include "viewer/navigation.h"
#include "viewer/viewmaps.h"

Tfmain* fmain = nullptr;

// canvas1 fills the client area: 1064 by 780 outside leaves 1048 by 742 inside. The handlers
// capture this, so the window must stay at one address while they can fire.
Tfmain::Tfmain()
    : Form("fmain", "Quorvane", {28, 154, 1064, 780}), canvas1("canvas1", clientArea(bounds())) {
  font = windowFont();
  addControl(canvas1);
  menu1.items = {
      {"Parameters1", "Parameters", [this] { Parameters1Click(); }},
      {"Messages1", "Messages", [this] { Messages1Click(); }},
      {"Exit1", "Exit", [this] { Exit1Click(); }},
  };
  setPopupMenu(menu1);
  onActivate = [this] { FormActivate(); };
  onKeyPress = [this](char& key) { FormKeyPress(key); };
  onKeyDown = [this](int& key, platform::ShiftState shift) { FormKeyDown(key, shift); };
  canvas1.onPaint = [this] { canvas1Paint(); };
  canvas1.onMouseDown = [this](platform::MouseButton button, platform::ShiftState shift, int x,
                               int y) { canvas1MouseDown(button, shift, x, y); };
}

void Tfmain::FormActivate() { showStartupInfo(); }

void Tfmain::FormKeyPress(char& key) { viewKey(key); }

void Tfmain::FormKeyDown(int& key, platform::ShiftState) {
  // Page Up and Page Down produce no character for FormKeyPress, so they are turned into '>' and
  // '<' here.
  if (key == platform::vkPrior) {
    viewKey('>');
  } else if (key == platform::vkNext) {
    viewKey('<');
  }
}

void Tfmain::canvas1Paint() { viewMaps(); }

void Tfmain::canvas1MouseDown(platform::MouseButton, platform::ShiftState shift, int x, int y) {
  selectMapAt(shift, x, y);
}

void Tfmain::Parameters1Click() { menuCommand(1); }
void Tfmain::Messages1Click() { menuCommand(2); }
void Tfmain::Exit1Click() { menuCommand(3); }
