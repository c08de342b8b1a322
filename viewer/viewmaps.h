#pragma once

// The grid last laid out; the mouse selection turns a click into a map with it.
extern int gridSide;
extern int cellWidth;
extern int cellHeight;
extern int cellMargin;
extern int firstViewIndex;

// Lays the chosen run of maps of one order out in a square grid and draws each cell.
void viewMaps();
