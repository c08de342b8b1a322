#pragma once
#include "viewer/viewstate.h"

// The redraw the drawing benchmarks measure: 400 cells of order 12 on the
// default paint box, as maps with nodes or as complete strips with centre
// lines and lines.
constexpr int canvasWidth = 1048;
constexpr int canvasHeight = 742;

enum class View { maps, strips };

// Generates to order 12 (once) and lays the view out.
ViewState prepareView(View view);
