#include "viewer/maphint.h"

#include <cstdio>

#include "catalogue/catalogue.h"
#include "catalogue/mapidentity.h"
#include "forms/quorvane3.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"
#include "viewer/viewmaps.h"

namespace {

std::string stripDigitsText(int index, bool normalised) {
  const int n = orderOfIndex(index);
  StripFaces s;
  if (!buildStripFaces(mapTable[index], n, s)) return {};
  if (normalised) normaliseStrip(s, n);
  std::string digits;
  for (int k = 0; k < n; ++k) digits += s.strip[k] != 0 ? '1' : '0';
  return digits;
}

}  // namespace

std::string mapHintAt(int x, int y, platform::Rect& area) {
  const ShownGrid& grid = shownGrid;
  if (catalogueReady == 0 || grid.cellWidth <= 0 || grid.cellHeight <= 0 || x < 0 || y < 0) {
    return {};
  }
  // As the middle click counts: a cell's columns start `margin` pixels in.
  const int column = (x - grid.margin) / grid.cellWidth;
  const int row = (y - grid.margin) / grid.cellHeight;
  if (column >= grid.side || row >= grid.side) return {};
  const long long index = grid.first + column + static_cast<long long>(row) * grid.side;
  if (index > grid.last) return {};

  area.left = column == 0 ? 0 : column * grid.cellWidth + grid.margin;
  area.top = row == 0 ? 0 : row * grid.cellHeight + grid.margin;
  area.right = (column + 1) * grid.cellWidth + grid.margin;
  area.bottom = (row + 1) * grid.cellHeight + grid.margin;

  const int i = static_cast<int>(index);
  char code[32];
  std::snprintf(code, sizeof code, ": %llo", static_cast<unsigned long long>(mapTable[i]));
  std::string hint = mapIdentity(i) + code;
  if (grid.show == showStrips) hint += ", strip " + stripDigitsText(i, grid.normalised);
  return hint;
}
