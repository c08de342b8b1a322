// The lattice walk a code spells out, without drawing it.
#include "mapview/mapwalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

double distance(const MapWalk& w, int a, int b) {
  return std::hypot(w.pointX[a] - w.pointX[b], w.pointY[a] - w.pointY[b]);
}

// A map one order up: a triangle inserted at the walk's k-th 0 bit, as
// generation extends its parents.
MapCode extended(MapCode parent, int order, int k) {
  const int top = 3 * order - 7;
  const MapCode highMask = ~((MapCode{1} << (k + 1)) - 1) & ((MapCode{1} << (top + 1)) - 1);
  return (MapCode{9} << k) | ((parent & highMask) << 3) | (parent & ~highMask);
}

}  // namespace

// Maps of every order 3 to 21: every step is one lattice unit, every point a
// lattice point inside the box, and the last step closes the walk at the
// origin.
TEST(MapWalk, StepsAlongTheLatticeAndClosesAtTheOrigin) {
  struct Map {
    MapCode code;
    int order;
  };
  std::vector<Map> maps = {{044, 4}, {0624, 5}, {07124, 6}, {06464, 6}, {066264, 7}};
  MapCode code = 0;
  for (int order = 3; order <= 21; ++order) {
    maps.push_back({code, order});
    // Insert at the highest 0 bit, so the walks wind differently from the
    // catalogue's first maps.
    int k = 3 * order - 7;
    while ((code >> k) & 1) --k;
    code = extended(code, order, k);
  }
  for (const auto& m : maps) {
    MapWalk w;
    walkMap(m.code, m.order, w);
    ASSERT_EQ(orderOfCode(m.code), m.order) << m.code;
    ASSERT_EQ(w.top, 3 * m.order - 7);
    EXPECT_NEAR(distance(w, w.top, 0), 1.0, 1e-9) << m.code;
    for (int i = w.top; i >= 1; --i) {
      EXPECT_NEAR(distance(w, i, i - 1), 1.0, 1e-9) << m.code << " at " << i;
      const double row = w.pointY[i] / halfRoot3;
      EXPECT_NEAR(row, std::round(row), 1e-9);
      EXPECT_NEAR(2 * w.pointX[i], std::round(2 * w.pointX[i]), 1e-9);
      EXPECT_GE(w.pointX[i], w.minX - 1e-9);
      EXPECT_LE(w.pointX[i], w.maxX + 1e-9);
      EXPECT_GE(w.pointY[i], w.minY - 1e-9);
      EXPECT_LE(w.pointY[i], w.maxY + 1e-9);
    }
  }
}
