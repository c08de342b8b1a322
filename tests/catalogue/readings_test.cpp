// The reading test that decides whether a child is kept: whether a bound
// lies above every rotation and reflection of a code.
#include "catalogue/readings.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Readings, ReversalAndLeadingOnes) {
  EXPECT_EQ(reversedCode(0624, 9), 0123u);
  EXPECT_EQ(reversedCode(044, 6), 011u);
  EXPECT_EQ(reversedCode(MapCode{1}, 57), MapCode{1} << 56);
  EXPECT_EQ(leadingOnes(07124, 12), 3);
  EXPECT_EQ(leadingOnes(0, 3), 0);
}

// Checked against every reading, computed one by one.
TEST(Readings, BelowEveryReadingMatchesTheLongWay) {
  const MapCode codes[] = {0, 044, 0624, 07124, 06464, 06314, 066264, 07712524};
  for (const MapCode code : codes) {
    const int bits = 3 * orderOfCode(code) - 6;
    MapCode largest = 0;
    for (int s = 0; s < bits; ++s) {
      const MapCode mask = (MapCode{1} << bits) - 1;
      const MapCode rot = ((code >> s) | (code << (bits - s))) & mask;
      const MapCode rev = reversedCode(rot, bits);
      largest = std::max({largest, rot, rev});
    }
    // Every bound near the largest reading, where the answer turns.
    const MapCode first = largest > 40000 ? largest - 40000 : 0;
    for (MapCode bound = first; bound < (MapCode{1} << bits) && bound <= largest + 40000; ++bound) {
      ASSERT_EQ(belowEveryReading(code, bits, bound, leadingOnes(bound, bits)), largest < bound)
          << code << " " << bound;
    }
  }
}
