#include "strips/normalisation.h"

namespace {

enum { asBuilt = 0, otherSide = 1, backwards = 2, backwardsOtherSide = 3 };

// Moves the reading's start one triangle on. The last triangle wraps round to
// the first; on an odd strip it comes back seen from the other side.
MapCode rotate(MapCode x, int n, MapCode flip) { return (x >> 1) | (((x & 1) ^ flip) << (n - 1)); }

StripReading bestReading(const StripFaces& s, int n) {
  MapCode candidates[4] = {0, 0, 0, 0};
  for (int k = 0; k < n; ++k) {
    if (s.strip[n - 1 - k] == 1) {
      candidates[asBuilt] |= MapCode{1} << k;
    } else {
      candidates[otherSide] |= MapCode{1} << k;
    }
  }
  candidates[backwards] = reverseBits(candidates[asBuilt], n - 1);
  candidates[backwardsOtherSide] = reverseBits(candidates[otherSide], n - 1);

  const MapCode flip = n % 2;
  StripReading best{0, asBuilt, 0};
  for (int shift = 0; shift < n; ++shift) {
    for (int state = 0; state < 4; ++state) {
      if (candidates[state] > best.mask) best = {candidates[state], state, shift};
    }
    for (MapCode& c : candidates) c = rotate(c, n, flip);
  }
  return best;
}

}  // namespace

StripReading normaliseStrip(StripFaces& s, int n) {
  const StripReading best = bestReading(s, n);
  const int shift = best.shift;
  const bool reversed = best.state == backwards || best.state == backwardsOtherSide;
  const bool fromOtherSide = best.state == otherSide || best.state == backwardsOtherSide;
  const bool odd = n % 2 == 1;

  std::uint8_t upper[StripFaces::capacity];
  std::uint8_t lower[StripFaces::capacity];
  for (int k = 0; k < n; ++k) {
    const bool wrapped = k < shift;
    int j;
    if (reversed) {
      j = wrapped ? shift - 1 - k : n - 1 - k + shift;
    } else {
      j = wrapped ? n + k - shift : k - shift;
    }
    // A triangle that wrapped round an odd strip comes back turned over.
    const bool exchanged = fromOtherSide != (wrapped && odd);
    upper[k] = exchanged ? s.lowerFaces[j] : s.upperFaces[j];
    lower[k] = exchanged ? s.upperFaces[j] : s.lowerFaces[j];
  }
  for (int k = 0; k < n; ++k) {
    s.strip[k] = static_cast<std::uint8_t>((best.mask >> (n - 1 - k)) & 1);
    s.upperFaces[k] = upper[k];
    s.lowerFaces[k] = lower[k];
  }
  return best;
}
