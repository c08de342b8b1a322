#pragma once
#include "platform/canvas.h"
#include "viewer/flexwindow.h"

// Where the Flexagon window's drawing put the table of states, so a click can
// be read back as a row.
struct FlexViewLayout {
  int tableLeft = 0;
  int tableRight = 0;
  int rowTop = 0;  // the first state's row
  int rowHeight = 0;
  int rows = 0;
};

// Draws the Flexagon window's surface of width x height: the lines that say
// where the flexagon is, the hexagon as it lies seen from above (its six
// triangles in the faces' colours with their numbers, the pinch corner, the
// corners where it does not open), the face below, the map's walk with the
// step of the state that shows, and the table of states with the visited
// ones ticked.
FlexViewLayout drawFlexView(platform::Canvas& canvas, const FlexWindowModel& model, int width,
                            int height);

// The state (1 to 2n-3) whose row of the table lies under x, y; 0 for none.
int stateRowAt(const FlexViewLayout& layout, int x, int y);
