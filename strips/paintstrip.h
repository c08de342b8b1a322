#pragma once
#include "strips/stripfaces.h"

// Draws the one-third strip of n triangles of the map at catalogue index
// `index` into the cell left..right, top..bottom of the main window's paint
// box with pens of `strokeWidth`, as the Parameters window asks: caption,
// complete strip, back side, centre lines, edges and face numbers. Extends
// the arrays of `s` to the complete strip when that is shown.
void paintStrip(int index, int n, StripFaces& s, int strokeWidth, int left, int right, int top,
                int bottom);
