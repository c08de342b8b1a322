#include <gtest/gtest.h>

#include "stripcases.h"
#include "strips/stripfaces.h"

TEST(StripFaces, BuildsTheWalkAndTheStripOfAWalk) {
  struct Case {
    const char* bits;
    std::vector<int> tt, faces, strip, upper, lower;
  };
  const Case cases[] = {
      // Order 3: nothing is attached.
      {"000", {0, 0, 0}, {3, 1, 2}, {1, 0, 1}, {1, 2, 2}, {3, 3, 1}},
      // The order-4 map read from three starts; the first attaches at position
      // 0 and takes its previous face from the end of the closed walk.
      {"100100", {1, 0, 0, 1, 0, 0}, {3, 4, 2, 3, 1, 2}, {1, 1, 0, 0}, {1, 2, 3, 1}, {3, 4, 4, 2}},
      {"010010", {0, 1, 0, 0, 1, 0}, {3, 1, 4, 3, 1, 2}, {0, 1, 1, 0}, {4, 4, 3, 1}, {3, 1, 2, 2}},
      {"001001", {0, 0, 1, 0, 0, 1}, {3, 1, 2, 4, 1, 2}, {1, 0, 0, 1}, {1, 2, 4, 4}, {3, 3, 1, 2}},
      // Order 5: the second attachment finds its pair in a triangle the first
      // one made; the set bits at positions 4 and 6 are crossings out.
      {"110010100",
       {1, 1, 0, 0, 1, 0, 1, 0, 0},
       {3, 4, 5, 3, 4, 2, 3, 1, 2},
       {1, 1, 1, 0, 1},
       {1, 2, 3, 4, 2},
       {3, 4, 5, 5, 1}},
      // The fourth map of order 7.
      {"110110010110100",
       {1, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0},
       {3, 4, 5, 3, 6, 7, 3, 6, 5, 3, 4, 2, 3, 1, 2},
       {1, 1, 0, 0, 1, 0, 1},
       {1, 2, 6, 7, 7, 4, 2},
       {3, 4, 5, 3, 6, 5, 1}},
  };
  for (const auto& c : cases) {
    const int n = orderOfBits(c.bits);
    StripFaces s;
    ASSERT_TRUE(buildStripFaces(codeOf(c.bits), n, s)) << c.bits;
    EXPECT_EQ(s.walk.faceCount, n) << c.bits;
    EXPECT_EQ(itemsOf(s.walk.tt, 3 * n - 6), c.tt) << c.bits;
    EXPECT_EQ(itemsOf(s.walk.faces, 3 * n - 6), c.faces) << c.bits;
    EXPECT_EQ(itemsOf(s.strip, n), c.strip) << c.bits;
    EXPECT_EQ(itemsOf(s.upperFaces, n), c.upper) << c.bits;
    EXPECT_EQ(itemsOf(s.lowerFaces, n), c.lower) << c.bits;
  }
}

// Codes that no walk spells must fail without reading or writing past the
// arrays (the sanitizer builds catch the out-of-bounds cases).
TEST(StripFaces, RefusesCodesThatAreNoWalk) {
  struct Case {
    MapCode code;
    int n;
    const char* why;
  };
  const Case cases[] = {
      {codeOf("000001"), 4, "set bit beyond the walk built so far"},
      {codeOf("000100"), 4, "set bit just past the order-3 walk"},
      {codeOf("100100000"), 5, "walk ends with fewer faces than the order"},
      {codeOf("111111"), 4, "walk ends with more faces than the order"},
      {(MapCode{1} << 57) - 1, 21, "attachments overflow the walk arrays"},
      {~MapCode{0}, 21, "every bit set"},
      {0, 2, "order below 3"},
      {0, 22, "order above 21"},
  };
  for (const auto& c : cases) {
    StripFaces s;
    EXPECT_FALSE(buildStripFaces(c.code, c.n, s)) << c.why;
  }
}
