#pragma once

// Draws the map at catalogue index `index` as its closed lattice walk in the
// cell left..right, top..bottom of the main window's paint box: black lines,
// light blue where the walk passes a segment again, node circles, a red start
// marker and, with Show face numbers, the face labels. With Number to view 1
// the main window's caption names the map.
void drawMap(int index, int left, int right, int top, int bottom);
