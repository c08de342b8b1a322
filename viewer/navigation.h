#pragma once
#include "platform/paintbox.h"

// One navigation command of the main window's keyboard.
void viewKey(char ch);

// A mouse-down on the paint box: a middle click opens the map under it alone.
void selectMapAt(platform::ShiftState shift, int x, int y);
