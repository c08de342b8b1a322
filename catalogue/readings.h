#pragma once
#include <bit>

#include "catalogue/mapcode.h"

// A map's code can be read from any of its bits and in either direction; the
// catalogue keeps a map under its largest reading. These routines answer "is
// every reading below a bound?" without computing every reading. They sit in
// the generation's innermost loop, so they are defined here to be inlined.

// The code read backwards: bit b of the result is bit bits-1-b of code.
MapCode reversedCode(MapCode code, int bits);

// How many ones the code starts with, reading its `bits` bits from the top.
int leadingOnes(MapCode code, int bits);

// True when every rotation of code and of its reversal is below `bound`.
// boundLeadingOnes must be leadingOnes(bound, bits). A reading that starts
// with more ones than the bound is above it, one that starts with fewer is
// below, so only readings starting at a run of exactly that many ones are
// compared in full.
bool belowEveryReading(MapCode code, int bits, MapCode bound, int boundLeadingOnes);

namespace readings_detail {

struct Ring {
  int bits;
  MapCode mask;

  // Rotation towards the top: bit p of the result is bit p-s of x, cyclically.
  MapCode rotl(MapCode x, int s) const {
    if (s == 0) return x;
    return ((x << s) | (x >> (bits - s))) & mask;
  }

  // Bit p is set where bits p, p-1, ..., p-length+1 of x are all ones.
  MapCode runStarts(MapCode x, int length) const {
    MapCode result = mask;
    int covered = 0;
    MapCode block = x;  // runs of blockLength ones
    int blockLength = 1;
    while (length != 0) {
      if ((length & 1) != 0) {
        result &= rotl(block, covered);
        covered += blockLength;
      }
      length >>= 1;
      if (length != 0) {
        block &= rotl(block, blockLength);
        blockLength *= 2;
      }
    }
    return result;
  }

  // Every reading of x that starts with `ones` ones is below bound, and none
  // starts with more.
  bool below(MapCode x, MapCode bound, int ones) const {
    const MapCode starts = runStarts(x, ones);
    if ((starts & rotl(x, ones)) != 0) return false;  // a longer run of ones
    for (MapCode rest = starts; rest != 0; rest &= rest - 1) {
      const int p = std::countr_zero(rest);
      if (rotl(x, bits - 1 - p) >= bound) return false;
    }
    return true;
  }
};

}  // namespace readings_detail

inline MapCode reversedCode(MapCode code, int bits) {
  MapCode x = code;
  x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
  x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
  x = ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((x & 0x0F0F0F0F0F0F0F0FULL) << 4);
  return bits == 0 ? 0 : __builtin_bswap64(x) >> (64 - bits);
}

inline int leadingOnes(MapCode code, int bits) {
  return bits == 0 ? 0 : std::countl_one(code << (64 - bits));
}

inline bool belowEveryReading(MapCode code, int bits, MapCode bound, int boundLeadingOnes) {
  if (code >= bound) return false;
  const MapCode reversed = reversedCode(code, bits);
  if (reversed >= bound) return false;
  const readings_detail::Ring ring{bits, bits >= 64 ? ~MapCode{0} : (MapCode{1} << bits) - 1};
  return ring.below(code, bound, boundLeadingOnes) && ring.below(reversed, bound, boundLeadingOnes);
}
