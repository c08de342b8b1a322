#include "mapview/mapwalk.h"

#include <cmath>

#include "platform/pixel.h"

void turnHeading(bool left, double& x, double& y) {
  const double h = halfRoot3;
  const double c = left ? 0.5 : -0.5;
  const double s = left ? h : -h;
  const double nx = x * c - y * s;
  const double ny = x * s + y * c;
  x = nx;
  y = ny;
}

void walkMap(MapCode code, int order, MapWalk& walk) {
  const double h = halfRoot3;
  walk.order = order;
  walk.top = 3 * order - 7;
  walk.code = code;
  walk.minX = 0;
  walk.maxX = 1;
  walk.minY = 0;
  walk.maxY = 0;
  walk.pointX[0] = 0;
  walk.pointY[0] = 0;

  // The first step, from the origin, heads -60 degrees: down and to the right on screen.
  double dx = 0.5;
  double dy = -h;
  double px = 0.5;
  double py = -h;
  // Bit 0 is never read: the last step returns to the origin whatever it says.
  for (int i = walk.top; i >= 1; --i) {
    walk.pointX[i] = px;
    walk.pointY[i] = py;
    turnHeading(turnsLeft(code, i), dx, dy);
    px += dx;
    py += dy;
    if (px > walk.maxX) {
      walk.maxX = px;
    } else if (px < walk.minX) {
      walk.minX = px;
    }
    if (py > walk.maxY) {
      walk.maxY = py;
    } else if (py < walk.minY) {
      walk.minY = py;
    }
  }
}

MapPlacement placeMap(const MapWalk& walk, int left, int right, int top, int bottom) {
  double sx = (static_cast<double>(right) - left) / (walk.maxX - walk.minX);
  double sy = (static_cast<double>(top) - bottom) / (walk.maxY - walk.minY);
  // sy is negative: it flips y. The smaller of the two scales wins.
  if (-sy >= sx) {
    sy = -sx;
  } else {
    sx = -sy;
  }
  const double s = sx;
  return {s, left - s * walk.minX, top + s * walk.maxY};
}

int pixelColumn(const MapPlacement& place, double x) {
  return platform::pixelOf(place.scale * x + place.offsetX);
}

int pixelRow(const MapPlacement& place, double y) {
  return platform::pixelOf(-place.scale * y + place.offsetY);
}
