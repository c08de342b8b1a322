#include "catalogue/canonicalcode.h"

#include <algorithm>

#include "platform/bitcount.h"

namespace {

MapCode lowBits(int bits) { return bits >= 64 ? ~MapCode{0} : (MapCode{1} << bits) - 1; }

MapCode rotateRight(MapCode x, int bits) { return (x >> 1) | ((x & 1) << (bits - 1)); }

// The cyclic word with the group at bits p+3..p (possibly wrapping round the
// end) taken out and a 0 put in its place: three bits fewer.
MapCode removeEar(MapCode code, int bits, int p) {
  // Turn the word so that the group sits at the bottom, then drop it.
  const MapCode turned = p == 0 ? code : ((code >> p) | (code << (bits - p))) & lowBits(bits);
  return turned >> 3 & ~MapCode{1};
}

// Where a cyclic group 1, 0, 0, 1 starts (its low bit), or -1.
int findEar(MapCode code, int bits) {
  const MapCode word = code & lowBits(bits);
  MapCode turned = word;
  for (int p = 0; p < bits; ++p) {
    if ((turned & 0xF) == 0x9) return p;
    turned = rotateRight(turned, bits);
  }
  return -1;
}

}  // namespace

MapCode canonicalCode(MapCode code, int bits) {
  if (bits <= 0) return 0;
  MapCode rotation = code & lowBits(bits);
  MapCode reversal = reverseBits(rotation, bits - 1);
  MapCode best = 0;
  for (int s = 0; s < bits; ++s) {
    best = std::max({best, rotation, reversal});
    rotation = rotateRight(rotation, bits);
    reversal = rotateRight(reversal, bits);
  }
  return best;
}

bool isMapWalk(MapCode code, int n) {
  if (n < firstOrder || n > maxOrder) return false;
  int bits = codeBits(n);
  if ((code & ~lowBits(bits)) != 0 || platform::bitCount(code) != 2 * n - 6) return false;
  // At order 4 and above the ear's group is shorter than the word, so taking
  // it off leaves a cyclic word of the order below.
  while (bits > 3) {
    const int p = findEar(code, bits);
    if (p < 0) return false;
    code = removeEar(code, bits, p);
    bits -= 3;
  }
  return code == 0;
}
