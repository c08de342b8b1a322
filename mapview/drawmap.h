#pragma once

// Draws the map at catalogue index `index` as its closed lattice walk in the
// cell left..right, top..bottom of the main window's paint box.
void drawMap(int index, int left, int right, int top, int bottom);
