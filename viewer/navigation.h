#pragma once
#include "platform/paintbox.h"

// One navigation command of the main window's keyboard: paging through the
// order ("+", "-", "." ">", "," "<"), Enter switching Maps and Strips,
// Backspace inverting Normalize strips. Each changes the Parameters window's
// fields and redraws.
void viewKey(char ch);

// A mouse-down on the paint box: a middle click opens the map under it alone,
// with its face numbers.
void selectMapAt(platform::ShiftState shift, int x, int y);

// Opens the map under x, y alone with its face numbers, as a middle click
// does; a left double-click does it where there is no middle button.
void openMapAt(int x, int y);
