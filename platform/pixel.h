#pragma once
#include <cmath>

namespace platform {

// A drawing coordinate in doubles as an integer pixel, truncated toward zero.
// Degenerate cells can scale coordinates without bound, so the value is held
// within a range far beyond any surface; sums of a few such pixels still fit
// an int.
inline int truncateToPixel(double v) {
  constexpr double bound = 1 << 28;
  if (std::isnan(v)) return 0;
  if (v > bound) return static_cast<int>(bound);
  if (v < -bound) return -static_cast<int>(bound);
  return static_cast<int>(v);
}

// The program's rounding of a coordinate to a pixel: plus 0.499, not 0.5,
// then truncated.
inline int pixelOf(double v) { return truncateToPixel(v + 0.499); }

}  // namespace platform
