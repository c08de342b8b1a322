#include "viewer/viewstate.h"

#include <algorithm>
#include <cmath>

MapStyle ViewOptions::mapStyle() const { return {nodes, faceNumbers, faceFont}; }

StripStyle ViewOptions::stripStyle() const {
  return {normalise, completeStrips, back,      faceNumbers, backNumbers,
          lines,     centreLines,    thinLines, faceFont};
}

namespace {

// The column or row a coordinate falls in, or -1 for none.
int cellLine(int at, int margin, int size, int side) {
  if (at < 0) return -1;
  // A cell narrower than the margin must not make the strip count backwards.
  const long long line = at < margin ? 0 : (static_cast<long long>(at) - margin) / size;
  return line < side ? static_cast<int>(line) : -1;
}

}  // namespace

std::optional<GridCell> cellAt(const ViewGrid& grid, int x, int y) {
  if (grid.cellWidth <= 0 || grid.cellHeight <= 0) return std::nullopt;
  const int column = cellLine(x, grid.margin, grid.cellWidth, grid.side);
  const int row = cellLine(y, grid.margin, grid.cellHeight, grid.side);
  if (column < 0 || row < 0) return std::nullopt;
  return GridCell{column, row};
}

int viewedOrderCount(const Catalogue& catalogue, int n) {
  if (n < firstOrder || n > maxOrder) return 0;
  return catalogue.orderCount(n);
}

int mostMapsWithFaceNumbers(const ViewOptions& options) {
  if (!options.faceNumbers || options.show == showStripLists) return 0;
  return options.show == showStrips && options.completeStrips ? 1 : 4;
}

int cellMargin(const ViewOptions& options) {
  return options.faceNumbers && options.show == showMaps ? 30 : 10;
}

ViewState layOutView(const Catalogue& catalogue, int order, int first, int number,
                     const ViewOptions& options, int width, int height) {
  ViewState view;
  view.order = order;
  view.first = first;
  view.number = number;
  view.options = options;
  view.firstIndex = catalogue.orderLast[order - 1] + first;
  view.lastIndex = std::min(view.firstIndex + number - 1, catalogue.orderLast[order]);
  view.orderCount = catalogue.orderCount(order);
  // The smallest side whose square holds every map.
  view.grid.side = static_cast<int>(std::sqrt(static_cast<double>(number)) + 0.99);
  view.grid.margin = cellMargin(options);
  return layOutAgain(view, width, height);
}

ViewState layOutAgain(const ViewState& view, int width, int height) {
  ViewState again = view;
  again.width = width;
  again.height = height;
  // The pixels left over at the right and bottom edges belong to no cell.
  again.grid.cellWidth = width / view.grid.side;
  again.grid.cellHeight = height / view.grid.side;
  return again;
}
