/*
 * Checks the bit helpers for map codes against values worked out by hand, from negative counts up
 * to 57-bit codes.
 */
#include <gtest/gtest.h>

#include "catalogue/mapcode.h"

TEST(ReverseBits, ReversesTheLowBitsAndDropsTheRest) {
  // count is the position of the highest bit taken, so 8 covers nine bits.
  struct Case {
    MapCode value;
    int count;
    MapCode expected;
  };
  const Case cases[] = {
      {4, 2, 1},            // 100 -> 001
      {0624, 8, 0123},      // 110010100 -> 001010011
      {0624, -1, 0},        // a negative count gives nothing
      {12, 1, 0},           // 1100 with count 1: the set bits lie above it
      {1, 56, MapCode{1} << 56},
      {MapCode{1} << 56, 56, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reverseBits(c.value, c.count), c.expected) << c.value << " " << c.count;
  }
}

TEST(BinaryText, WritesTheBitsHighFirst) {
  EXPECT_STREQ(binaryText(0, 2), "000");
  EXPECT_STREQ(binaryText(044, 5), "100100");
  EXPECT_STREQ(binaryText(07124, 11), "111001010100");
  EXPECT_STREQ(binaryText(07124, -1), "");
}

TEST(OrderOfCode, FollowsFromTheOneBits) {
  // The order is 3 plus half the one bits: 0624 has four, giving 5.
  EXPECT_EQ(orderOfCode(0), 3);
  EXPECT_EQ(orderOfCode(044), 4);
  EXPECT_EQ(orderOfCode(0624), 5);
  EXPECT_EQ(orderOfCode(07124), 6);
}
