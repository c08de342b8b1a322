#include "mapview/drawmap.h"

#include "catalogue/mapidentity.h"
#include "mapview/facelabels.h"
#include "mapview/mapwalk.h"

namespace {

constexpr int nodeRadius = 4;

void circleAt(platform::Canvas& canvas, int column, int row) {
  canvas.ellipse(column - nodeRadius, row - nodeRadius, column + nodeRadius, row + nodeRadius);
}

// The map's walk in the cell.
void drawWalk(platform::Canvas* canvas, MapCode code, int order, const MapStyle& style, int left,
              int right, int top, int bottom) {
  // A cell turned inside out by a window too small for its margins has no room
  // for a map; drawing it mirrored would only spill over its neighbours.
  if (canvas == nullptr || right < left || bottom < top) return;

  MapWalk walk;
  walkMap(code, order, walk);
  const MapPlacement place = placeMap(walk, left, right, top, bottom);
  const int startColumn = pixelColumn(place, 0);
  const int startRow = pixelRow(place, 0);

  canvas->font = style.faceFont;
  canvas->pen.mode = platform::PenMode::Copy;
  canvas->pen.width = 3;
  canvas->moveTo(startColumn, startRow);
  canvas->pen.color = platform::clBlack;
  canvas->brush.color = platform::clWhite;

  // The colour under a segment's middle tells whether the walk has been along
  // it before: a second pass is drawn light blue.
  int previousColumn = startColumn;
  int previousRow = startRow;
  for (int j = walk.top; j >= 0; --j) {
    const int column = pixelColumn(place, walk.pointX[j]);
    const int row = pixelRow(place, walk.pointY[j]);
    const platform::Color under =
        canvas->pixel((previousColumn + column) / 2, (previousRow + row) / 2);
    canvas->pen.color = under == platform::clWhite ? platform::clBlack : platform::clLightBlue;
    canvas->lineTo(column, row);
    previousColumn = column;
    previousRow = row;
  }
  canvas->pen.color = platform::clBlack;

  if (style.nodes) {
    // White circles where the walk turns sharply; the brush is still white.
    for (int j = walk.top; j >= 1; --j) {
      if (!turnsLeft(code, j)) {
        circleAt(*canvas, pixelColumn(place, walk.pointX[j]), pixelRow(place, walk.pointY[j]));
      }
    }
  }
  canvas->brush.color = platform::clRed;
  circleAt(*canvas, startColumn, startRow);

  if (style.faceNumbers) drawFaceLabels(*canvas, walk, place);
}

}  // namespace

DrawingReport drawMap(platform::Canvas* canvas, const Catalogue& catalogue, int index,
                      const MapStyle& style, int left, int right, int top, int bottom,
                      bool named) {
  DrawingReport report;
  if (index < 1 || index > lastSlot) return report;
  if (named) report.caption = mapIdentityAndCode(catalogue, index);
  drawWalk(canvas, catalogue.mapTable[index], catalogue.orderOfIndex(index), style, left, right,
           top, bottom);
  return report;
}

DrawingReport drawMap(platform::Canvas* canvas, const NamedMap& map, const MapStyle& style,
                      int left, int right, int top, int bottom, bool named) {
  DrawingReport report;
  if (named) report.caption = mapCaption(map);
  drawWalk(canvas, map.code, map.order, style, left, right, top, bottom);
  return report;
}
