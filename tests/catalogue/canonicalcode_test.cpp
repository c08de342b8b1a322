// Bringing any reading of a code to the catalogue's, and telling a map's walk
// from other words, checked against maps built the long way by adding ears.
#include "catalogue/canonicalcode.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <vector>

namespace {

MapCode rotated(MapCode code, int bits, int s) {
  const MapCode mask = (MapCode{1} << bits) - 1;
  return s == 0 ? code : ((code >> s) | (code << (bits - s))) & mask;
}

// Every map of orders 3 to last, each under its largest reading: order 3's
// 000, then a 1001 put in place of each 0 of each reading of each map.
std::vector<std::set<MapCode>> mapsByEars(int last) {
  std::vector<std::set<MapCode>> maps(last + 1);
  maps[3] = {0};
  for (int n = 4; n <= last; ++n) {
    const int bits = codeBits(n - 1);
    for (const MapCode parent : maps[n - 1]) {
      for (int k = 0; k < bits; ++k) {
        if (((parent >> k) & 1) != 0) continue;
        const MapCode low = parent & ((MapCode{1} << k) - 1);
        const MapCode child = ((parent >> (k + 1)) << (k + 4)) | (MapCode{9} << k) | low;
        maps[n].insert(canonicalCode(child, bits + 3));
      }
    }
  }
  return maps;
}

}  // namespace

TEST(CanonicalCode, IsTheLargestReading) {
  struct Case {
    MapCode code;
    int bits;
    MapCode expected;
  };
  const Case cases[] = {
      {0, 3, 0},           // order 3
      {011, 6, 044},       // 001001: a rotation of 100100
      {022, 6, 044},       // 010010
      {0123, 9, 0624},     // 001010011, the reversal of 110010100
      {0145, 9, 0624},     // 001100101
      {0514, 9, 0624},     // 101001100
      {03146, 12, 06314},  // 011001100110
      {01247, 12, 07124},  // 001010100111: reversed and turned
      {07124, 12, 07124},  // already the largest
  };
  for (const Case& c : cases) EXPECT_EQ(canonicalCode(c.code, c.bits), c.expected) << c.code;
}

// Every word of 3n-6 bits with n zeros, orders 3 to 10: a map's walk exactly
// when its largest reading is one of the maps built by adding ears.
TEST(IsMapWalk, AcceptsExactlyTheReadingsOfMaps) {
  const int last = 10;
  const std::vector<std::set<MapCode>> maps = mapsByEars(last);
  const std::size_t counts[] = {1, 1, 1, 3, 4, 12, 27, 82};
  for (int n = 3; n <= last; ++n) {
    ASSERT_EQ(maps[n].size(), counts[n - 3]) << n;
    const int bits = codeBits(n);
    for (MapCode word = 0; word < (MapCode{1} << bits); ++word) {
      if (std::popcount(word) != 2 * n - 6) continue;
      ASSERT_EQ(isMapWalk(word, n), maps[n].count(canonicalCode(word, bits)) == 1)
          << "order " << n << " word " << word;
    }
  }
}

TEST(IsMapWalk, RefusesWordsOfTheWrongShape) {
  EXPECT_FALSE(isMapWalk(044, 5));                       // too few ones for order 5
  EXPECT_FALSE(isMapWalk(0624 | (MapCode{1} << 9), 5));  // a bit above the order's
  EXPECT_FALSE(isMapWalk(0, 2));
  EXPECT_FALSE(isMapWalk(0, 22));
  EXPECT_TRUE(isMapWalk(rotated(0624, 9, 4), 5));
}
