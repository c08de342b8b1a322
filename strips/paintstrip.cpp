#include "strips/paintstrip.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue/mapidentity.h"
#include "platform/pixel.h"
#include "strips/stripgeometry.h"

namespace {

using platform::Canvas;
using platform::Color;

// The line through the triangle centres. Each centre is nudged one pixel
// further right and up than the one before, starting again with each third,
// so that thirds lying on top of each other stay apart.
void drawCentreLines(Canvas& canvas, const StripLayout& layout, const StripPlacement& place,
                     int n) {
  canvas.pen.color = platform::clSilver;
  const PixelPoint start = pixelOf(place, layout.x[0], layout.y[0]);
  canvas.moveTo(start.x, start.y);
  for (int k = 1; k < layout.count; ++k) {
    const int m = k % n;
    canvas.lineTo(platform::pixelOf(place.sx * layout.x[k] + place.ox + m - 1),
                  platform::pixelOf(place.sy * layout.y[k] + place.oy - m + 1));
  }
}

Color edgeColor(bool last, bool closesStrip, bool outer, Color under) {
  if (last && closesStrip) return platform::clGreen;
  if (outer && under != platform::clWhite) return platform::clLightBlue;
  return platform::clBlack;
}

// Each triangle draws the two edges it does not share with the one before.
// Of these, the one it shares with the next triangle is black; the other is
// an outer edge of the band, light blue where the band already lies beneath
// it. The last triangle's edge toward where a next one would follow is green.
void drawEdges(Canvas& canvas, const StripLayout& layout, const StripPlacement& place,
               const std::uint8_t* strip) {
  const int count = layout.count;
  for (int k = 0; k < count; ++k) {
    // p1 and p2 close the edge shared with the triangle before, p3 faces it.
    const std::array<StripCorner, 3> corners = triangleCorners(layout, k);
    const PixelPoint p1 = pixelOf(place, corners[0].x, corners[0].y);
    const PixelPoint p3 = pixelOf(place, corners[1].x, corners[1].y);
    const PixelPoint p2 = pixelOf(place, corners[2].x, corners[2].y);
    const bool last = k == count - 1;
    const bool turnsClockwise = strip[k] == 1;

    canvas.moveTo(p1.x, p1.y);
    Color under = canvas.pixel((p1.x + p3.x) / 2, (p1.y + p3.y) / 2);
    canvas.pen.color = edgeColor(last, !turnsClockwise, turnsClockwise, under);
    canvas.lineTo(p3.x, p3.y);

    under = canvas.pixel((p3.x + p2.x) / 2, (p3.y + p2.y) / 2);
    canvas.pen.color = edgeColor(last, turnsClockwise, !turnsClockwise, under);
    canvas.lineTo(p2.x, p2.y);
  }
}

// The edge of triangle 0 that no triangle before it shares.
void drawStartMarker(Canvas& canvas, const StripPlacement& place) {
  canvas.pen.color = platform::clRed;
  const PixelPoint from = pixelOf(place, -halfRoot3, 0.5);
  const PixelPoint to = pixelOf(place, 0.0, -1.0);
  canvas.moveTo(from.x, from.y);
  canvas.lineTo(to.x, to.y);
}

// The faces of the listed triangles joined with commas, for example "3,9".
std::string faceListText(const std::uint8_t* faces, const std::uint8_t* numbers, int length) {
  std::string text;
  for (int t = 0; t < length; ++t) {
    char item[8];
    std::snprintf(item, sizeof item, "%d,", faces[numbers[t] - 1]);
    text += item;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

// Writes the faces of each place where triangle centres lie: the side in view
// large in the face-number font, centred on the place, and the other side
// small and blue beneath it when asked.
void drawFaceNumbers(Canvas& canvas, const StripLayout& layout, const StripPlacement& place,
                     const StripFaces& s, const StripStyle& style) {
  canvas.brush.color = platform::clWhite;
  NumberLists lists;
  findNumberLists(layout, lists);

  platform::Font faceFont = style.faceFont;
  // White numbers on the white ground would not show.
  if (faceFont.color == platform::clWhite) faceFont.color = platform::clBlack;
  canvas.font = faceFont;

  const bool back = style.back;
  const bool backNumbers = style.backNumbers;
  for (int k = 0; k < layout.count; ++k) {
    if (lists.length[k] == 0) continue;
    const std::string upper = faceListText(s.upperFaces, lists.numbers[k], lists.length[k]);
    const std::string lower = faceListText(s.lowerFaces, lists.numbers[k], lists.length[k]);
    const PixelPoint at = pixelOf(place, layout.x[k], layout.y[k]);
    canvas.font.color = faceFont.color;
    canvas.font.height = faceFont.height;
    const std::string& main = back ? lower : upper;
    const std::string& second = back ? upper : lower;
    const int half = canvas.textHeight(main) / 2;
    canvas.textOut(at.x - canvas.textWidth(main) / 2, at.y - half, main);
    if (backNumbers) {
      canvas.font.color = platform::clBlue;
      canvas.font.setSize(8);
      canvas.textOut(at.x - canvas.textWidth(second) / 2, at.y + half, second);
    }
  }
}

}  // namespace

namespace {

std::string captionOf(std::string name, int n, const StripFaces& s) {
  name += ": ";
  for (int k = 0; k < n; ++k) name += s.strip[k] == 1 ? '1' : '0';
  return name;
}

}  // namespace

std::string stripCaption(const Catalogue& catalogue, int index, int n, const StripFaces& s) {
  return captionOf(mapIdentity(catalogue, index), n, s);
}

std::string stripCaption(const NamedMap& map, const StripFaces& s) {
  return captionOf(mapName(map), map.order, s);
}

void paintStrip(Canvas& canvas, int n, StripFaces& s, const StripStyle& style, int left, int right,
                int top, int bottom) {
  const int count = style.complete ? completeStrip(s, n) : n;
  StripLayout layout;
  layOutStrip(s.strip, count, layout);
  const StripPlacement place = placeStrip(layout, style.back, left, right, top, bottom);

  canvas.pen.width = style.thin ? 1 : 3;
  if (style.centreLines) drawCentreLines(canvas, layout, place, n);
  if (style.lines) {
    drawEdges(canvas, layout, place, s.strip);
    drawStartMarker(canvas, place);
  }
  if (style.faceNumbers) drawFaceNumbers(canvas, layout, place, s, style);
}
