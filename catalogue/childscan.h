#pragma once
#include <bit>

#include "catalogue/mapcode.h"
#include "catalogue/readings.h"

// Where a child comes from: its parent's place among the order's parents and
// the bit it was made at, numbered so that a later child has a larger number.
using ChildPosition = long long;

// What a scan has accepted so far: the most recent child, which is the
// smallest, and how many ones it starts with.
struct ScanState {
  MapCode reference = 0;
  int referenceOnes = 0;
  bool anyAccepted = false;

  void accept(MapCode child, int bits) {
    reference = child;
    referenceOnes = leadingOnes(child, bits);
    anyAccepted = true;
  }
};

// Extends the parents table[from..to) of order n-1 at each of their 0
// bits, from the top bit down, and keeps a child when every reading of it lies
// below the most recently kept one: the first child kept is the order's
// largest map, and each map is kept once. Calls accept(position, child) for
// every child kept; accept returns false to stop. The positions count from
// firstParent.
template <class Accept>
void scanChildren(const MapCode* table, int n, int firstParent, int from, int to, ScanState& state,
                  Accept&& accept) {
  const int top = 3 * n - 10;
  const int bits = 3 * n - 6;
  for (int p = from; p < to; ++p) {
    const MapCode parent = table[p];
    for (MapCode zeros = ~parent & ((MapCode{2} << top) - 1); zeros != 0;) {
      const int k = std::bit_width(zeros) - 1;
      zeros ^= MapCode{1} << k;
      const MapCode below = (MapCode{1} << k) - 1;
      const MapCode child = (MapCode{9} << k) | ((parent & ~below) << 3) | (parent & below);
      if (state.anyAccepted &&
          !belowEveryReading(child, bits, state.reference, state.referenceOnes)) {
        continue;
      }
      state.accept(child, bits);
      if (!accept(ChildPosition{p - firstParent} * 64 + (63 - k), child)) return;
    }
  }
}
