/*
 * Draws or lists the maps of a laid-out view and collects captions and text lines in one report.
 * The view must already carry its index range and grid, which the loops here follow without
 * checking them. Drawing hands each map's rectangle to drawMap or drawStrip and merges what they
 * report, while listing needs no canvas.
 */
#include "viewer/viewmaps.h"

#include "mapview/drawmap.h"
#include "platform/textformat.h"
#include "strips/drawstrip.h"

const char* const pressGenerate = "To initialize press Generate.";

std::string orderNotGenerated(int order) {
  return platform::formatText("Order %d has not been generated.", order);
}

std::string gridCaption(const ViewState& view) {
  // Numbers and indices run in step, so the distance between indices gives the last number: first
  // 5 with indices 45 to 69 ends at #29.
  return platform::formatText("Order %d: #%d - #%d", view.order, view.first,
                              view.first + (view.lastIndex - view.firstIndex));
}

DrawingReport drawView(platform::Canvas* canvas, const Catalogue& catalogue,
                       const ViewState& view) {
  DrawingReport report;
  if (view.number != 1) report.caption = gridCaption(view);
  if (canvas != nullptr) {
    canvas->brush.color = platform::clWhite;
    canvas->fillRect({0, 0, view.width, view.height});
  }
  const ViewGrid& grid = view.grid;
  // A map shown alone names itself in the caption.
  const bool alone = view.number == 1;
  const MapStyle mapStyle = view.options.mapStyle();
  const StripStyle stripStyle = view.options.stripStyle();
  int index = view.firstIndex;
  // Row after row from the top, each from the left, until the last map.
  for (int r = 1; r <= grid.side && index <= view.lastIndex; ++r) {
    // The index advances here alone, and both loops test it, so a partly filled last row stops at
    // the last map.
    for (int c = 1; c <= grid.side && index <= view.lastIndex; ++c, ++index) {
      // The margin is taken off on both sides: with width 100 and margin 10 the second column is
      // drawn from 110 to 190.
      const int left = (c - 1) * grid.cellWidth + grid.margin;
      const int right = c * grid.cellWidth - grid.margin;
      const int top = (r - 1) * grid.cellHeight + grid.margin;
      const int bottom = r * grid.cellHeight - grid.margin;
      DrawingReport cell =
          view.options.show == showMaps
              ? drawMap(canvas, catalogue, index, mapStyle, left, right, top, bottom, alone)
              : drawStrip(canvas, catalogue, index, stripStyle, left, right, top, bottom, alone);
      // A caption from a cell replaces the one set so far; an empty one leaves the grid's caption
      // standing.
      if (!cell.caption.empty()) report.caption = std::move(cell.caption);
      for (std::string& line : cell.lines) report.lines.push_back(std::move(line));
    }
  }
  return report;
}

DrawingReport drawMapAlone(platform::Canvas* canvas, const NamedMap& map,
                           const ViewOptions& options, int width, int height) {
  if (canvas != nullptr) {
    canvas->brush.color = platform::clWhite;
    canvas->fillRect({0, 0, width, height});
  }
  const int margin = cellMargin(options);
  const int left = margin, right = width - margin, top = margin, bottom = height - margin;
  // Only strips are singled out, so strip lists fall through to a map here.
  return options.show == showStrips
             ? drawStrip(canvas, map, options.stripStyle(), left, right, top, bottom)
             : drawMap(canvas, map, options.mapStyle(), left, right, top, bottom);
}

DrawingReport listView(const Catalogue& catalogue, const ViewState& view) {
  DrawingReport report;
  if (view.number != 1) report.caption = gridCaption(view);
  // The range is inclusive, and a last index below the first lists nothing.
  for (int index = view.firstIndex; index <= view.lastIndex; ++index) {
    for (std::string& line : listStrip(catalogue, index, view.options.normalise)) {
      report.lines.push_back(std::move(line));
    }
  }
  return report;
}
