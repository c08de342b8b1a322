#pragma once

// Shows the map at catalogue index `index` as its folding strip in the cell
// left..right, top..bottom, or lists the strip when Show is Strip lists.
void drawStrip(int index, int left, int right, int top, int bottom);
