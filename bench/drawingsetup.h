#pragma once
#include "viewer/viewstate.h"

// The redraw the drawing benchmarks measure: 400 cells on the default paint
// box, as maps with nodes or as complete strips with centre lines and lines;
// of order 12, or of order 14, the largest strips that users show 400 of.
constexpr int canvasWidth = 1048;
constexpr int canvasHeight = 742;

enum class View { maps, strips };

// Generates to the order (once) and lays the view out.
ViewState prepareView(View view, int order = 12);
