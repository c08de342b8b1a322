// Generation exactly as first written: every child's canonical value is the
// largest of all its rotations and reflections. Slow and plain, it is the
// oracle the fast scan is checked against; the command around it is the
// program's own.
#include "support/straightgeneration.h"

#include <cstdint>

#include "catalogue/catalogue.h"

namespace {

MapCode rotateRight(MapCode x, int bits) { return (x >> 1) | ((x & 1) << (bits - 1)); }

// The largest of all rotations of the code and of its reversal. Every map is
// stored under this one reading.
MapCode canonicalOf(MapCode child, int bits) {
  std::int64_t best = 0;
  MapCode rot = child;
  MapCode rev = reverseBits(child, bits - 1);
  for (int i = 0; i < bits; ++i) {
    if (static_cast<std::int64_t>(rot) > best) best = static_cast<std::int64_t>(rot);
    if (static_cast<std::int64_t>(rev) > best) best = static_cast<std::int64_t>(rev);
    rot = rotateRight(rot, bits);
    rev = rotateRight(rev, bits);
  }
  return static_cast<MapCode>(best);
}

// Extends every map of order n-1 by each of its 0 bits and keeps each new map
// once, in decreasing code order.
void scanStraightforward(const MapCode* mapTable, int n, int firstParent, int lastParent,
                         const OrderScan::Deliver& deliver, const OrderScan::Progress& progress) {
  const int top = 3 * n - 10;
  const int bits = 3 * n - 6;
  MapCode reference = 0;
  bool anyAccepted = false;
  for (int p = firstParent; p <= lastParent; ++p) {
    const MapCode parent = mapTable[p];
    MapCode highMask = 0;
    for (int k = top; k >= 0; --k) {
      highMask = (highMask >> 1) | (MapCode{1} << top);
      if (((parent >> k) & 1) != 0) continue;
      const MapCode child = (MapCode{9} << k) | ((parent & highMask) << 3) | (parent & ~highMask);
      const MapCode canonical = canonicalOf(child, bits);
      if (anyAccepted &&
          !(static_cast<std::int64_t>(reference) > static_cast<std::int64_t>(canonical))) {
        continue;
      }
      if (!deliver(&child, 1)) return;
      reference = child;
      anyAccepted = true;
    }
    progress(p - firstParent + 1);
  }
}

}  // namespace

ScanMaker straightforwardScan() {
  return [](int) -> ScanOrder { return scanStraightforward; };
}
