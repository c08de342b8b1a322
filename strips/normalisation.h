#pragma once
#include "strips/stripfaces.h"

// Which of the 4n readings of a closed strip of n triangles was chosen: the
// reading's strip values as an n-bit number (triangle 0 the highest bit), how
// it was read (0 as built, 1 from the other side, 2 backwards, 3 backwards
// from the other side) and the start triangle's shift.
struct StripReading {
  MapCode mask;
  int state;
  int shift;
};

// Rewrites strip, upperFaces and lowerFaces of the n-triangle strip into the
// reading with the largest strip values; among equal values the one found
// first (lowest shift, then lowest state) wins. tt and faces do not change.
StripReading normaliseStrip(StripFaces& s, int n);

// Hands every one of the 4n readings to `visit`, in the order normalisation
// compares them: shift by shift, states 0 to 3 within a shift.
template <typename Visit>
void forEachReading(const StripFaces& s, int n, Visit visit);

// Rewrites strip, upperFaces and lowerFaces into the given reading.
void rewriteStrip(StripFaces& s, int n, const StripReading& reading);

namespace normalisation_detail {

// Moves the reading's start one triangle on. The last triangle wraps round to
// the first; on an odd strip it comes back seen from the other side.
inline MapCode rotate(MapCode x, int n, MapCode flip) {
  return (x >> 1) | (((x & 1) ^ flip) << (n - 1));
}

}  // namespace normalisation_detail

template <typename Visit>
void forEachReading(const StripFaces& s, int n, Visit visit) {
  MapCode candidates[4] = {0, 0, 0, 0};
  for (int k = 0; k < n; ++k) {
    candidates[s.strip[n - 1 - k] == 1 ? 0 : 1] |= MapCode{1} << k;
  }
  candidates[2] = reverseBits(candidates[0], n - 1);
  candidates[3] = reverseBits(candidates[1], n - 1);
  const MapCode flip = n % 2;
  for (int shift = 0; shift < n; ++shift) {
    for (int state = 0; state < 4; ++state) visit(StripReading{candidates[state], state, shift});
    for (MapCode& c : candidates) c = normalisation_detail::rotate(c, n, flip);
  }
}
