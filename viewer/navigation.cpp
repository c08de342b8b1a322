/*
 * Works out which map number a key or click leads to, from the numbers passed in and without
 * changing any view. Page moves and clicks are computed in a wider type and then limited to the
 * range of int.
 */
#include "viewer/navigation.h"

#include <algorithm>
#include <climits>

namespace {

int toInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

std::optional<int> nextMap(int first, int count) {
  if (first >= count) return std::nullopt;
  return first + 1;
}

std::optional<int> previousMap(int first) {
  if (first <= 1) return std::nullopt;
  return first - 1;
}

int nextPage(int first, int number, int count) {
  // A page past the end lands on the last map itself: 90 + 25 in an order of 95 gives 95.
  const long long next = static_cast<long long>(first) + number;
  // An order not generated has no last map to stop at; the redraw says so.
  return toInt(count < next ? std::max(count, 1) : next);
}

int previousPage(int first, int number) {
  const long long next = static_cast<long long>(first) - number;
  return toInt(next < 1 ? 1 : next);
}

int lastPage(int number, int count) {
  // With 95 maps, 25 at a time, this gives 71, which shows 71 to 95.
  return std::max(1, count - std::max(number, 1) + 1);
}

std::optional<int> mapNumberAt(const ViewState& view, int x, int y) {
  const std::optional<GridCell> cell = cellAt(view.grid, x, y);
  if (!cell) return std::nullopt;
  return toInt(view.first + cell->column + static_cast<long long>(cell->row) * view.grid.side);
}
