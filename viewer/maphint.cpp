/*
 * Turns a pointer position into the tip for the map drawn there. The position is resolved to a
 * grid cell, the cell to a catalogue index, and the index to the map's name, with the strip digits
 * added when strips are showing. A position without a map gives an empty text and leaves the
 * caller's area untouched.
 */
#include "viewer/maphint.h"

#include "catalogue/mapidentity.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"

namespace {

std::string stripDigitsText(const Catalogue& catalogue, int index, bool normalised) {
  const int n = catalogue.orderOfIndex(index);
  StripFaces s;
  if (!buildStripFaces(catalogue.mapTable[index], n, s)) return {};
  if (normalised) normaliseStrip(s, n);
  std::string digits;
  for (int k = 0; k < n; ++k) digits += s.strip[k] != 0 ? '1' : '0';
  return digits;
}

}  // namespace

std::string mapHintAt(const Catalogue& catalogue, const ViewState& view, int x, int y,
                      platform::Rect& area) {
  const ViewGrid& grid = view.grid;
  if (!catalogue.ready) return {};
  // The cells a middle click takes.
  const std::optional<GridCell> cell = cellAt(grid, x, y);
  if (!cell) return {};
  const int column = cell->column;
  const int row = cell->row;
  const long long index = view.firstIndex + column + static_cast<long long>(row) * grid.side;
  if (index > view.lastIndex) return {};

  // The first column also takes the margin before it, as cellAt does: with width 100 and margin 10
  // it spans 0 to 110, the second 110 to 210.
  area.left = column == 0 ? 0 : column * grid.cellWidth + grid.margin;
  area.top = row == 0 ? 0 : row * grid.cellHeight + grid.margin;
  area.right = (column + 1) * grid.cellWidth + grid.margin;
  area.bottom = (row + 1) * grid.cellHeight + grid.margin;

  const int i = static_cast<int>(index);
  std::string hint = mapIdentityAndCode(catalogue, i);
  if (view.options.show == showStrips) {
    hint += ", strip " + stripDigitsText(catalogue, i, view.options.normalise);
  }
  return hint;
}
