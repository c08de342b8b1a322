#pragma once
#include "platform/paintbox.h"

// One navigation command of the main window's keyboard: paging through the
// order ("+", "-", "." ">", "," "<"), Enter switching Maps and Strips,
// Backspace inverting Normalize strips. Each reads the fields it needs when
// it runs, changes the Parameters window's fields and views anew. Nothing
// before Generate, and nothing with Strip lists.
void viewKey(char ch);

// A mouse-down on the paint box: a middle click opens the map under it.
void selectMapAt(platform::ShiftState shift, int x, int y);

// Opens the map under x, y on the view drawn alone with its face numbers,
// as a middle click does; a left double-click does it where there is no
// middle button. Nothing before a view has been drawn.
void openMapAt(int x, int y);

// The main window's keys that move without a character: Home and End show
// the first and the last page of the order, Escape goes back from a map
// opened alone to the grid shown before, as it was. As viewKey, nothing
// before Generate and nothing with Strip lists.
void viewHome();
void viewEnd();
void backToGrid();

// Before a map is opened alone (a click, Find, Identify), the grid on show
// is kept for Escape to go back to.
void keepGridShown();
