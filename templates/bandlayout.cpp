/*
 * Lays a band flat by handing its turns to the strip drawing's layout, then copies out each
 * triangle's centre and corners and steps back over its entry edge to find the place before it.
 */
#include "templates/bandlayout.h"

#include <cmath>

BandLayout layOutBand(const TemplateBand& band) {
  std::uint8_t turns[maxStripTriangles];
  for (int k = 0; k < band.count; ++k) turns[k] = band.triangles[k].turn;
  StripLayout strip;
  layOutStrip(turns, band.count, strip);

  BandLayout layout;
  layout.count = band.count;
  for (int k = 0; k < band.count; ++k) {
    const double cx = strip.x[k];
    const double cy = strip.y[k];
    layout.centre[k] = {cx, cy};
    const std::array<StripCorner, 3> corners = triangleCorners(strip, k);
    for (int c = 0; c < 3; ++c) layout.corner[k][c] = {corners[c].x, corners[c].y};
    const StripCorner step = entryStep(strip, k);
    layout.before[k] = {cx - step.x, cy - step.y};
  }
  return layout;
}

// The tolerance absorbs rounding; neighbouring centres are 1 apart.
bool samePlace(StripPoint a, StripPoint b) {
  return std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01;
}
