#pragma once
#include "forms/quorvane1.h"

// Connects the main window's events to the commands: activation to the
// start-up banner, keys to navigation (Page Up and Page Down page like "."
// and ","), a repaint to the viewer, a mouse-down and a left double-click to
// the selection, a resting pointer to the map's tip, and the popup menu's
// items.
void connectMainWindow(Tfmain& form);
