#include <gtest/gtest.h>

#include "stripcases.h"
#include "strips/normalisation.h"

TEST(Normalisation, ChoosesTheLargestReadingAndCarriesTheFacesAlong) {
  struct Case {
    const char* what;
    std::vector<int> strip, upper, lower;
    int state, shift;
    std::vector<int> newStrip, newUpper, newLower;
  };
  const Case cases[] = {
      // Equal readings later in the search (state 2 at shift 0, and others)
      // must not replace the first.
      {"order 3", {1, 0, 1}, {1, 2, 2}, {3, 3, 1}, 0, 0, {1, 0, 1}, {1, 2, 2}, {3, 3, 1}},
      {"order 4 as catalogued",
       {1, 1, 0, 0}, {1, 2, 3, 1}, {3, 4, 4, 2}, 0, 0,
       {1, 1, 0, 0}, {1, 2, 3, 1}, {3, 4, 4, 2}},
      // Even: from the other side at shift 1, no extra turn-over on the wrap.
      {"order 4 read from 010010",
       {0, 1, 1, 0}, {4, 4, 3, 1}, {3, 1, 2, 2}, 1, 1,
       {1, 1, 0, 0}, {2, 3, 1, 2}, {1, 4, 4, 3}},
      // Odd: the triangles that wrap round come back turned over.
      {"order 5 read from 001100101",
       {1, 0, 0, 0, 1}, {1, 2, 4, 5, 5}, {3, 3, 1, 2, 4}, 0, 4,
       {1, 1, 1, 0, 1}, {3, 1, 2, 4, 1}, {2, 4, 5, 5, 3}},
      {"order 5 read from 101001100",
       {1, 0, 1, 1, 1}, {1, 5, 5, 4, 2}, {3, 4, 2, 3, 1}, 2, 0,
       {1, 1, 1, 0, 1}, {2, 4, 5, 5, 1}, {1, 3, 2, 4, 3}},
      {"order 5 read from 001010011",
       {1, 0, 1, 0, 0}, {1, 2, 4, 1, 2}, {3, 3, 5, 5, 4}, 3, 1,
       {1, 1, 1, 0, 1}, {1, 4, 5, 5, 3}, {3, 2, 1, 4, 2}},
      // The first catalogued map that changes; state 0 at shift 5 ties and loses.
      {"fourth map of order 7",
       {1, 1, 0, 0, 1, 0, 1}, {1, 2, 6, 7, 7, 4, 2}, {3, 4, 5, 3, 6, 5, 1}, 3, 2,
       {1, 1, 0, 1, 0, 1, 1}, {2, 1, 1, 5, 6, 3, 5}, {4, 3, 2, 4, 7, 7, 6}},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.strip.size());
    StripFaces s = stripOf(c.strip, c.upper, c.lower);
    const StripReading r = normaliseStrip(s, n);
    EXPECT_EQ(r.state, c.state) << c.what;
    EXPECT_EQ(r.shift, c.shift) << c.what;
    EXPECT_EQ(itemsOf(s.strip, n), c.newStrip) << c.what;
    EXPECT_EQ(itemsOf(s.upperFaces, n), c.newUpper) << c.what;
    EXPECT_EQ(itemsOf(s.lowerFaces, n), c.newLower) << c.what;
  }
}

TEST(Normalisation, LeavesTheWalkAlone) {
  StripFaces s;
  ASSERT_TRUE(buildStripFaces(066264, 7, s));
  const std::vector<int> tt = itemsOf(s.walk.tt, 15);
  const std::vector<int> faces = itemsOf(s.walk.faces, 15);
  normaliseStrip(s, 7);
  EXPECT_EQ(itemsOf(s.walk.tt, 15), tt);
  EXPECT_EQ(itemsOf(s.walk.faces, 15), faces);
}
