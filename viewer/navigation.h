#pragma once
#include <optional>

#include "viewer/viewstate.h"

// Where the navigation keys take First in order to view, in an order of
// `count` maps showing `number` at a time. "+" and "-" move by one map and
// do nothing (no redraw) at the order's ends; "." ">" and "," "<" move by a
// page and stop at the order's ends.
std::optional<int> nextMap(int first, int count);
std::optional<int> previousMap(int first);
int nextPage(int first, int number, int count);
int previousPage(int first, int number);
// The first map of the order's last page: the last `number` maps.
int lastPage(int number, int count);

// The number within the order of the map a click at x, y opens on the view
// drawn: the cell under it, the margin strip along the left and top edges
// counting with the first column and row. It may lie past the order's last
// map (a click on an empty cell). Nothing outside the grid's cells (see
// cellAt).
std::optional<int> mapNumberAt(const ViewState& view, int x, int y);
