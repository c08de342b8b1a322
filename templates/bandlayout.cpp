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
    // The step into the triangle, from the centre of the one before it.
    double dx = halfRoot3;
    double dy = 0.5;
    if (k >= 1) {
      dx = strip.x[k] - strip.x[k - 1];
      dy = strip.y[k] - strip.y[k - 1];
    }
    const double cx = strip.x[k];
    const double cy = strip.y[k];
    layout.centre[k] = {cx, cy};
    // The step turned by 60 degrees either way points from the centre away
    // from the two corners of the entry edge.
    layout.corner[k][0] = {cx - (dx / 2 + dy * halfRoot3), cy - (-dx * halfRoot3 + dy / 2)};
    layout.corner[k][1] = {cx + dx, cy + dy};
    layout.corner[k][2] = {cx - (dx / 2 - dy * halfRoot3), cy - (dx * halfRoot3 + dy / 2)};
    layout.before[k] = {cx - dx, cy - dy};
  }
  return layout;
}

bool samePlace(StripPoint a, StripPoint b) {
  return std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01;
}
