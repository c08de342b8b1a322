#include "viewer/flexview.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "mapview/mapwalk.h"
#include "platform/pixel.h"
#include "templates/facepalette.h"

namespace {

using platform::Canvas;
using platform::Color;
using platform::Point;

constexpr Color pinchColour = platform::clRed;
constexpr Color closedColour = platform::rgb(0x80, 0x80, 0x80);
constexpr Color currentRowColour = platform::rgb(0xE4, 0xE4, 0xE4);
constexpr int margin = 12;

struct PointF {
  double x;
  double y;
};

// A hexagon on the surface: its centre and corner radius. Seen from below
// it is mirrored left to right, as a flexagon turned over about the line
// from its centre up the page shows its other side.
struct HexagonPlace {
  double cx;
  double cy;
  double radius;
  bool mirrored = false;
};

// Corner c, counter-clockwise from the right as seen from above (y grows downward).
PointF cornerAt(const HexagonPlace& h, double c) {
  const double angle = c * std::numbers::pi / 3;
  const double x = h.radius * std::cos(angle);
  return {h.cx + (h.mirrored ? -x : x), h.cy - h.radius * std::sin(angle)};
}

Point pixel(PointF p) { return {platform::pixelOf(p.x), platform::pixelOf(p.y)}; }

// How a flex in progress changes the picture: the hexagon drawn squeezed
// across the line from its centre to `axisCorner` by `across` (1 as it lies).
struct Squeeze {
  double across = 1;
  double axisCorner = 0;
};

PointF squeezed(const HexagonPlace& h, PointF p, const Squeeze& s) {
  if (s.across == 1) return p;
  const PointF axis = cornerAt(h, s.axisCorner);
  const double ux = (axis.x - h.cx) / h.radius;
  const double uy = (axis.y - h.cy) / h.radius;
  const double dx = p.x - h.cx;
  const double dy = p.y - h.cy;
  const double along = dx * ux + dy * uy;
  const double acrossX = dx - along * ux;
  const double acrossY = dy - along * uy;
  return {h.cx + along * ux + s.across * acrossX, h.cy + along * uy + s.across * acrossY};
}

void setText(Canvas& canvas, int height, bool bold, Color color = platform::clBlack) {
  canvas.font.name = "MS Sans Serif";
  canvas.font.height = height;
  canvas.font.bold = bold;
  canvas.font.italic = false;
  canvas.font.color = color;
}

void centredText(Canvas& canvas, PointF at, const std::string& text, Color ground) {
  canvas.brush.color = ground;
  canvas.textOut(platform::pixelOf(at.x) - canvas.textWidth(text) / 2,
                 platform::pixelOf(at.y) - canvas.textHeight(text) / 2, text);
}

void triangles(Canvas& canvas, const HexagonPlace& h, const std::vector<SeenTriangle>& seen,
               const Squeeze& squeeze) {
  canvas.pen = {platform::clBlack, h.radius > 60 ? 2 : 1, platform::PenMode::Copy};
  setText(canvas, std::max(9, static_cast<int>(h.radius / 5)), true);
  for (const SeenTriangle& t : seen) {
    const PointF centre{h.cx, h.cy};
    const PointF a = squeezed(h, cornerAt(h, t.sector), squeeze);
    const PointF b = squeezed(h, cornerAt(h, t.sector + 1), squeeze);
    const Point shape[] = {pixel(centre), pixel(a), pixel(b)};
    canvas.brush.color = faceColor(t.face);
    canvas.polygon(shape);
    const PointF middle{(centre.x + a.x + b.x) / 3, (centre.y + a.y + b.y) / 3};
    if (squeeze.across > 0.3) centredText(canvas, middle, std::to_string(t.face), faceColor(t.face));
  }
}

void disc(Canvas& canvas, PointF at, int radius, Color rim, Color fill, int width) {
  canvas.pen = {rim, width, platform::PenMode::Copy};
  canvas.brush.color = fill;
  const Point p = pixel(at);
  canvas.ellipse(p.x - radius, p.y - radius, p.x + radius + 1, p.y + radius + 1);
}

// A corner where the flexagon does not open: a grey bar across it.
void closedCorner(Canvas& canvas, const HexagonPlace& h, int corner) {
  const PointF at = cornerAt(h, corner);
  const double ux = (at.x - h.cx) / h.radius;
  const double uy = (at.y - h.cy) / h.radius;
  const double reach = std::max(5.0, h.radius / 12);
  const PointF tip{at.x + ux * reach * 1.2, at.y + uy * reach * 1.2};
  canvas.pen = {closedColour, 3, platform::PenMode::Copy};
  canvas.moveTo(platform::pixelOf(tip.x - uy * reach), platform::pixelOf(tip.y + ux * reach));
  canvas.lineTo(platform::pixelOf(tip.x + uy * reach), platform::pixelOf(tip.y - ux * reach));
}

// A red dot beyond the pinch corner; a ring where the flexagon does not open
// there, so the grey bar shows through it.
void pinchCorner(Canvas& canvas, const HexagonPlace& h, double corner, bool opens) {
  const PointF at = cornerAt(h, corner);
  const double ux = (at.x - h.cx) / h.radius;
  const double uy = (at.y - h.cy) / h.radius;
  const double reach = std::max(6.0, h.radius / 10);
  disc(canvas, {at.x + ux * reach, at.y + uy * reach}, static_cast<int>(reach * 0.6),
       pinchColour, opens ? pinchColour : platform::clWhite, opens ? 1 : 2);
}

// The hexagon seen from above, with a flex in progress shown moving.
void topHexagon(Canvas& canvas, const HexagonPlace& h, const FlexWindowModel& model) {
  const FlexSession& session = model.session;
  const FlexAnimation& a = model.animation;
  const double t = a.running ? a.progress : 1;
  const bool pinch = a.flex == Flex::Pinch || a.flex == Flex::InversePinch;
  const bool turn = a.flex == Flex::TurnOver;
  Squeeze squeeze;
  std::vector<SeenTriangle> shown = seenTriangles(session, true);
  double corner = session.at.corner;
  if (a.running && (pinch || turn)) {
    // The old top folds away across the pinch (or turning) line, then the new
    // top opens out of it.
    squeeze.axisCorner = a.cornerBefore;
    squeeze.across = std::abs(std::cos(std::numbers::pi * t));
    if (t < 0.5) shown = a.before;
  } else if (a.running) {
    // The pinch point slides along the rim to its new corner.
    const double step = a.flex == Flex::NextCorner ? 1 : -1;
    corner = a.cornerBefore + step * t;
  }
  triangles(canvas, h, shown, squeeze);
  if (a.running) {
    pinchCorner(canvas, h, corner, true);
    return;
  }
  const std::vector<int> open = openCorners(session);
  const auto opens = [&open](int c) { return std::find(open.begin(), open.end(), c) != open.end(); };
  pinchCorner(canvas, h, corner, opens(session.at.corner));
  for (int c = 0; c < hexagonCorners; ++c) {
    if (!opens(c)) closedCorner(canvas, h, c);
  }
}

// The map's walk as the main window draws it, with the step (or two) of
// the state that shows in red and its ends marked, so the state can be
// found on the map.
void walkWithState(Canvas& canvas, const FlexSession& session, int left, int right, int top,
                   int bottom) {
  if (right - left < 40 || bottom - top < 40) return;
  MapWalk walk;
  walkMap(session.code, session.order, walk);
  const MapPlacement place = placeMap(walk, left + 10, right - 10, top + 10, bottom - 30);
  auto at = [&](int entry) {
    return Point{pixelColumn(place, walk.pointX[entry]), pixelRow(place, walk.pointY[entry])};
  };
  canvas.pen = {platform::clBlack, 3, platform::PenMode::Copy};
  Point from = at(0);
  canvas.moveTo(from.x, from.y);
  for (int j = walk.top; j >= 0; --j) {
    const Point to = at(j);
    canvas.lineTo(to.x, to.y);
  }
  // Step p of the walk runs from the point of position p-1 to that of p; the
  // point of position k is entry top-k, and position -1 is the origin.
  const int length = walk.top + 1;
  const int radius = std::clamp(static_cast<int>(place.scale / 8), 3, 7);
  for (const int p : walkPositions(session)) {
    from = at(walk.top - (p + length - 1) % length);
    const Point to = at(walk.top - p);
    canvas.pen = {pinchColour, 7, platform::PenMode::Copy};
    canvas.moveTo(from.x, from.y);
    canvas.lineTo(to.x, to.y);
    for (const Point end : {from, to}) {
      disc(canvas, {static_cast<double>(end.x), static_cast<double>(end.y)}, radius,
           platform::clBlack, pinchColour, 1);
    }
  }
  setText(canvas, 12, false);
  canvas.brush.color = platform::clWhite;
  canvas.textOut(left, bottom - canvas.textHeight("0"), "The map: the state's place on its walk in red.");
}

// A short tick drawn with lines, the same in every font.
void tick(Canvas& canvas, int x, int y, int size) {
  canvas.pen = {platform::clGreen, 2, platform::PenMode::Copy};
  canvas.moveTo(x, y + size / 2);
  canvas.lineTo(x + size / 3, y + size);
  canvas.lineTo(x + size, y);
}

void faceCell(Canvas& canvas, int x, int y, int size, int face) {
  canvas.pen = {platform::clBlack, 1, platform::PenMode::Copy};
  canvas.brush.color = faceColor(face);
  const Point swatch[] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
  canvas.polygon(swatch);
  canvas.brush.color = platform::clWhite;
  canvas.textOut(x + size + 4, y + (size - canvas.textHeight("0")) / 2, std::to_string(face));
}

FlexViewLayout stateTable(Canvas& canvas, const FlexSession& session, int left, int top,
                          int bottom) {
  FlexViewLayout layout;
  const int rows = static_cast<int>(session.states.size());
  setText(canvas, 12, true);
  const int line = canvas.textHeight("0");
  layout.rows = rows;
  layout.tableLeft = left;
  layout.tableRight = left + 180;
  layout.rowHeight = std::clamp((bottom - top - line - 6) / std::max(rows, 1), 8, line + 4);
  layout.rowTop = top + line + 6;
  canvas.brush.color = platform::clWhite;
  canvas.textOut(left + 4, top, "State");
  canvas.textOut(left + 52, top, "Top");
  canvas.textOut(left + 100, top, "Below");
  canvas.textOut(left + 150, top, "Seen");
  setText(canvas, std::min(12, layout.rowHeight - 2), false);
  const int current = stateNumber(session);
  const int swatch = std::max(4, layout.rowHeight - 6);
  for (int k = 1; k <= rows; ++k) {
    const int y = layout.rowTop + (k - 1) * layout.rowHeight;
    canvas.brush.color = k == current ? currentRowColour : platform::clWhite;
    canvas.fillRect({left, y, layout.tableRight, y + layout.rowHeight});
    const std::string number = std::to_string(k);
    canvas.textOut(left + 30 - canvas.textWidth(number), y + 1, number);
    const FacePair& state = session.states[static_cast<std::size_t>(k) - 1];
    faceCell(canvas, left + 52, y + 3, swatch, state.a);
    faceCell(canvas, left + 100, y + 3, swatch, state.b);
    if (session.visited[static_cast<std::size_t>(k) - 1]) tick(canvas, left + 156, y + 3, swatch);
  }
  return layout;
}

// A line cut at the front to fit: the end of a sequence is what changed last.
std::string fitted(Canvas& canvas, const std::string& text, int width) {
  if (canvas.textWidth(text) <= width) return text;
  std::size_t cut = 0;
  while (cut < text.size() && canvas.textWidth("..." + text.substr(cut)) > width) ++cut;
  return "..." + text.substr(cut);
}

}  // namespace

FlexViewLayout drawFlexView(Canvas& canvas, const FlexWindowModel& model, int width, int height) {
  const FlexSession& session = model.session;
  canvas.brush.color = platform::clWhite;
  canvas.fillRect({0, 0, width, height});

  // The lines that say where the flexagon is.
  const int tableLeft = std::max(margin, width - 180 - margin);
  const int textWidth = tableLeft - 2 * margin;
  setText(canvas, 15, true);
  int y = margin;
  const int bigLine = canvas.textHeight("0") + 4;
  const FacePair shown = shownFaces(session);
  canvas.textOut(margin, y,
                 std::to_string(shown.a) + " on top, " + std::to_string(shown.b) + " below. " +
                     flexStateText(session));
  y += bigLine;
  setText(canvas, 13, false);
  const int line = canvas.textHeight("0") + 3;
  canvas.textOut(margin, y, fitted(canvas, flexSequenceText(session), textWidth));
  y += line;
  canvas.textOut(margin, y, fitted(canvas, flexTraverseText(model), textWidth));
  y += line;
  std::string last = model.notice;
  if (last.empty() && model.shortestTo != 0) {
    last = "To state " + std::to_string(model.shortestTo) + ": " +
           (model.shortest.empty() ? std::string("it shows already") : sequenceText(model.shortest));
  }
  setText(canvas, 13, !model.notice.empty(), model.notice.empty() ? platform::clBlack : pinchColour);
  canvas.textOut(margin, y, fitted(canvas, last.empty() ? " " : last, textWidth));
  y += line + margin;

  // The hexagon from above, large, and beside it the face below, small, over the map.
  const int areaBottom = height - margin;
  const double side = std::max(40, std::min(areaBottom - y, (tableLeft - 3 * margin) * 11 / 20));
  const HexagonPlace top{margin + side / 2, y + side / 2, side / 2 * 0.86};
  topHexagon(canvas, top, model);
  setText(canvas, 12, false, closedColour);
  canvas.brush.color = platform::clWhite;
  canvas.textOut(margin, platform::pixelOf(top.cy + top.radius) + 8,
                 "Red dot: the pinch corner. Grey bar: the flexagon does not open there.");

  const int rightLeft = margin + static_cast<int>(side) + margin;
  const int rightWidth = tableLeft - margin - rightLeft;
  const double belowRadius = std::min(side * 0.18, rightWidth * 0.3);
  if (belowRadius > 10) {
    const HexagonPlace below{rightLeft + belowRadius * 1.1, y + belowRadius * 1.1, belowRadius,
                             true};
    triangles(canvas, below, seenTriangles(session, false), {});
    setText(canvas, 12, false);
    canvas.brush.color = platform::clWhite;
    canvas.textOut(platform::pixelOf(below.cx + belowRadius * 1.2), platform::pixelOf(below.cy) - 6,
                   "Below, seen from below");
  }
  const int mapTop = y + static_cast<int>(belowRadius * 2.4) + margin;
  walkWithState(canvas, session, rightLeft, tableLeft - margin, mapTop, areaBottom);

  return stateTable(canvas, session, tableLeft, margin, areaBottom);
}

int stateRowAt(const FlexViewLayout& layout, int x, int y) {
  if (x < layout.tableLeft || x >= layout.tableRight || y < layout.rowTop || layout.rowHeight <= 0) {
    return 0;
  }
  const int k = (y - layout.rowTop) / layout.rowHeight + 1;
  return k <= layout.rows ? k : 0;
}
