/*
 * Searches a closed strip's readings by mask alone, then moves digits and faces once, for the
 * winner.
 */
#include "strips/normalisation.h"

namespace {

enum { asBuilt = 0, otherSide = 1, backwards = 2, backwardsOtherSide = 3 };

StripReading bestReading(const StripFaces& s, int n) {
  StripReading best{0, asBuilt, 0};
  forEachReading(s, n, [&best](const StripReading& reading) {
    if (reading.mask > best.mask) best = reading;
  });
  return best;
}

}  // namespace

StripReading normaliseStrip(StripFaces& s, int n) {
  const StripReading best = bestReading(s, n);
  rewriteStrip(s, n, best);
  return best;
}

void rewriteStrip(StripFaces& s, int n, const StripReading& reading) {
  const int shift = reading.shift;
  const bool reversed = reading.state == backwards || reading.state == backwardsOtherSide;
  const bool fromOtherSide = reading.state == otherSide || reading.state == backwardsOtherSide;
  const bool odd = n % 2 == 1;

  // Gathered apart first, because the loop still reads faces of s at other positions.
  std::uint8_t upper[StripFaces::capacity];
  std::uint8_t lower[StripFaces::capacity];
  for (int k = 0; k < n; ++k) {
    const bool wrapped = k < shift;
    int j;
    if (reversed) {
      // With n = 9 and shift = 2, k = 0, 1, 2, 8 take triangles 1, 0, 8, 2.
      j = wrapped ? shift - 1 - k : n - 1 - k + shift;
    } else {
      j = wrapped ? n + k - shift : k - shift;
    }
    // A triangle that wrapped round an odd strip comes back turned over.
    const bool exchanged = fromOtherSide != (wrapped && odd);
    // Two turnings cancel: on an odd strip read from the other side, a wrapped triangle keeps its
    // faces.
    upper[k] = exchanged ? s.lowerFaces[j] : s.upperFaces[j];
    lower[k] = exchanged ? s.upperFaces[j] : s.lowerFaces[j];
  }
  for (int k = 0; k < n; ++k) {
    // The mask already has wrapped triangles turned over, so the old digits are not needed.
    s.strip[k] = static_cast<std::uint8_t>((reading.mask >> (n - 1 - k)) & 1);
    s.upperFaces[k] = upper[k];
    s.lowerFaces[k] = lower[k];
  }
}
