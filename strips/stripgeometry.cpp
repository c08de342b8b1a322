/*
 * Turns strip digits into a drawing: digits become triangle centres in a plane, and a scale and
 * offset carry that plane into a pixel cell. layOutStrip fills the layout that the corner,
 * placement and number functions read, so it has to run first. completeStrip works before that, on
 * the strip arrays themselves.
 */
#include "strips/stripgeometry.h"

#include <cmath>

#include "platform/pixel.h"

// Reads only the first n entries and writes only those after them; the arrays have room up to n =
// maxOrder. Digits 1 0 1 become 1 0 1, 0 1 0, 1 0 1.
int completeStrip(StripFaces& s, int n) {
  const bool odd = n % 2 == 1;
  for (int k = 0; k < n; ++k) {
    if (odd) {
      s.strip[n + k] = static_cast<std::uint8_t>(1 - s.strip[k]);
      s.upperFaces[n + k] = s.lowerFaces[k];
      s.lowerFaces[n + k] = s.upperFaces[k];
    } else {
      s.strip[n + k] = s.strip[k];
      s.upperFaces[n + k] = s.upperFaces[k];
      s.lowerFaces[n + k] = s.lowerFaces[k];
    }
    s.strip[2 * n + k] = s.strip[k];
    s.upperFaces[2 * n + k] = s.upperFaces[k];
    s.lowerFaces[2 * n + k] = s.lowerFaces[k];
  }
  return 3 * n;
}

StripCorner entryStep(const StripLayout& layout, int k) {
  // The same step layOutStrip starts with, so triangle 0's corners agree with the box it begins
  // from.
  if (k == 0) return {halfRoot3, 0.5};
  return {layout.x[k] - layout.x[k - 1], layout.y[k] - layout.y[k - 1]};
}

std::array<StripCorner, 3> triangleCorners(const StripLayout& layout, int k) {
  const auto [dx, dy] = entryStep(layout, k);
  const double cx = layout.x[k];
  const double cy = layout.y[k];
  // The step turned by 60 degrees either way points from the centre away
  // from the two corners of the entry edge.
  return {{{cx - (dx / 2 + dy * halfRoot3), cy - (-dx * halfRoot3 + dy / 2)},
           {cx + dx, cy + dy},
           {cx - (dx / 2 - dy * halfRoot3), cy - (dx * halfRoot3 + dy / 2)}}};
}

void layOutStrip(const std::uint8_t* strip, int count, StripLayout& layout) {
  layout.count = count;
  double x = 0.0;
  double y = 0.0;
  double dx = halfRoot3;
  double dy = 0.5;
  layout.xmin = -halfRoot3;
  layout.xmax = halfRoot3;
  layout.ymin = -1.0;
  layout.ymax = 0.5;
  for (int k = 0; k < count; ++k) {
    layout.x[k] = x;
    layout.y[k] = y;
    // dy still needs the old dx once dx is replaced. From the starting step, a 1 gives (halfRoot3,
    // -0.5) and a 0 gives (0, 1).
    const double ox = dx;
    if (strip[k] == 1) {
      dx = ox / 2 + dy * halfRoot3;
      dy = -ox * halfRoot3 + dy / 2;
    } else {
      dx = ox / 2 - dy * halfRoot3;
      dy = ox * halfRoot3 + dy / 2;
    }
    x += dx;
    y += dy;
    // Each triangle entered adds one vertex to the box, as its other two belong to the triangle
    // before. The step after the last triangle leads to none and must not widen the box.
    if (k < count - 1) {
      // The vertex of the next triangle opposite the edge it shares with this one.
      const double vx = x + dx;
      const double vy = y + dy;
      if (vx > layout.xmax) {
        layout.xmax = vx;
      } else if (vx < layout.xmin) {
        layout.xmin = vx;
      }
      if (vy > layout.ymax) {
        layout.ymax = vy;
      } else if (vy < layout.ymin) {
        layout.ymin = vy;
      }
    }
  }
}

StripPlacement placeStrip(const StripLayout& layout, bool back, int left, int right, int top,
                          int bottom) {
  // In doubles: the difference of two extreme ints does not fit an int.
  const double w = static_cast<double>(right) - left;
  const double h = static_cast<double>(bottom) - top;
  const double spanX = layout.xmax - layout.xmin;
  const double spanY = layout.ymax - layout.ymin;
  // The smaller scale wins, so both directions fit. A 300 by 100 cell with spans 3 and 2 allows
  // 100 and 50: height decides, and both scales get size 50.
  const bool widthDecides = h / spanY >= w / spanX;
  StripPlacement place{};
  place.sy = -h / spanY;
  if (!back) {
    place.sx = w / spanX;
    if (widthDecides) {
      place.sy = -place.sx;
    } else {
      place.sx = -place.sy;
    }
    place.ox = left - place.sx * layout.xmin;
  } else {
    place.sx = -w / spanX;
    if (widthDecides) {
      place.sy = place.sx;
    } else {
      place.sx = place.sy;
    }
    // With sx negative, xmin lands on the right edge.
    place.ox = right - place.sx * layout.xmin;
  }
  place.oy = top - place.sy * layout.ymax;
  return place;
}

PixelPoint pixelOf(const StripPlacement& place, double x, double y) {
  return {platform::pixelOf(place.sx * x + place.ox), platform::pixelOf(place.sy * y + place.oy)};
}

void findNumberLists(const StripLayout& layout, NumberLists& lists) {
  for (int k = 0; k < layout.count; ++k) {
    lists.length[k] = 0;
    // Going backward meets the latest triangle at this centre first, and it holds the whole list
    // so far. If 1, 7 and 13 coincide, 7 takes over {1}, then 13 takes over {1, 7} and ends with
    // {1, 7, 13}.
    for (int j = k - 1; j >= 0; --j) {
      if (std::fabs(layout.x[k] - layout.x[j]) < 0.01 &&
          std::fabs(layout.y[k] - layout.y[j]) < 0.01) {
        for (int t = 0; t < lists.length[j]; ++t) lists.numbers[k][t] = lists.numbers[j][t];
        lists.length[k] = lists.length[j];
        lists.length[j] = 0;
        break;
      }
    }
    lists.numbers[k][lists.length[k]++] = static_cast<std::uint8_t>(k + 1);
  }
}
