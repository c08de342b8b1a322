#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/pagesurface.h"

// Plane geometry of convex shapes on a page, for checking what was drawn.

inline double cross(platform::PagePoint o, platform::PagePoint a, platform::PagePoint b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Strictly inside a convex polygon, more than `margin` from every edge.
inline bool insideConvex(const std::vector<platform::PagePoint>& polygon, platform::PagePoint p,
                         double margin = 0) {
  const std::size_t n = polygon.size();
  double sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const platform::PagePoint a = polygon[i];
    const platform::PagePoint b = polygon[(i + 1) % n];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double side = cross(a, b, p) / length;
    if (std::fabs(side) <= margin) return false;
    if (sign == 0) sign = side;
    if ((side > 0) != (sign > 0)) return false;
  }
  return true;
}

// True when two convex polygons share more than a boundary: no edge of
// either separates them by more than the tolerance the other way.
inline bool overlap(const std::vector<platform::PagePoint>& a,
                    const std::vector<platform::PagePoint>& b, double tolerance = 1e-6) {
  for (const auto* shape : {&a, &b}) {
    const std::size_t n = shape->size();
    for (std::size_t i = 0; i < n; ++i) {
      const platform::PagePoint p = (*shape)[i];
      const platform::PagePoint q = (*shape)[(i + 1) % n];
      const double nx = q.y - p.y;
      const double ny = p.x - q.x;
      const double length = std::hypot(nx, ny);
      const auto project = [&](const std::vector<platform::PagePoint>& s, double& low,
                               double& high) {
        low = high = (s[0].x * nx + s[0].y * ny) / length;
        for (const auto& c : s) {
          const double v = (c.x * nx + c.y * ny) / length;
          low = std::min(low, v);
          high = std::max(high, v);
        }
      };
      double aLow, aHigh, bLow, bHigh;
      project(a, aLow, aHigh);
      project(b, bLow, bHigh);
      if (aHigh <= bLow + tolerance || bHigh <= aLow + tolerance) return false;
    }
  }
  return true;
}

inline double distance(platform::PagePoint a, platform::PagePoint b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}
