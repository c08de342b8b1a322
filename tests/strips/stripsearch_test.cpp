// Finding maps by their strip over whole orders: against grouping every
// map's normalised strip, and identifying each map by its face numbers
// however they are named and whichever way the strip is read.
#include "strips/stripsearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "catalogue/catalogue.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"
#include "support/programtest.h"

namespace {

StripFaces builtStrip(int index) {
  StripFaces s;
  EXPECT_TRUE(buildStripFaces(programCatalogue().mapTable[index],
                              programCatalogue().orderOfIndex(index), s))
      << index;
  return s;
}

// One of the strip's 4n readings, at random.
StripReading someReading(const StripFaces& s, int n, std::mt19937& random) {
  std::vector<StripReading> readings;
  forEachReading(s, n, [&](const StripReading& r) { readings.push_back(r); });
  return readings[random() % readings.size()];
}

class StripSearchTest : public ProgramTest {};

}  // namespace

// Maps with one normalised strip share it; typed in any reading, the strip
// finds exactly them. Some strips are shared by several maps.
TEST_F(StripSearchTest, FindsEveryMapWithTheStrip) {
  generate(12);
  std::mt19937 random(12);
  int shared = 0;
  for (int n = 3; n <= 12; ++n) {
    std::map<MapCode, std::vector<int>> byStrip;
    for (int index = programCatalogue().orderLast[n - 1] + 1;
         index <= programCatalogue().orderLast[n]; ++index) {
      StripFaces s = builtStrip(index);
      byStrip[normaliseStrip(s, n).mask].push_back(index);
    }
    for (const auto& [digits, maps] : byStrip) {
      if (maps.size() > 1) ++shared;
      const StripReading typed = someReading(builtStrip(maps.back()), n, random);
      const StripSearch search = searchStrip(programCatalogue(), {n, typed.mask, {}, {}}, {});
      ASSERT_EQ(search.matches, maps) << "order " << n << " strip " << digits;
      ASSERT_EQ(search.withDigits, static_cast<int>(maps.size()));
      ASSERT_EQ(StripReadingSet(n, typed.mask).largest(), digits);
    }
  }
  EXPECT_GT(shared, 0);
}

// Every map of orders 3 to 10 from its strip as a person may read it off a
// model: from any triangle, either way, either side, or the mirror image
// (front and back exchanged), with faces numbered in an order of their own.
TEST_F(StripSearchTest, IdentifiesEveryMapByItsFaceNumbers) {
  generate(10);
  std::mt19937 random(10);
  for (int index = 1; index <= programCatalogue().orderLast[10]; ++index) {
    const int n = programCatalogue().orderOfIndex(index);
    StripFaces s = builtStrip(index);
    const StripReading reading = someReading(s, n, random);
    rewriteStrip(s, n, reading);
    std::vector<int> names(n);
    std::iota(names.begin(), names.end(), 11);
    std::shuffle(names.begin(), names.end(), random);
    const bool mirror = random() % 2 == 0;
    StripText typed{n, reading.mask, {}, {}};
    for (int k = 0; k < n; ++k) {
      typed.frontFaces.push_back(names[(mirror ? s.lowerFaces[k] : s.upperFaces[k]) - 1]);
      typed.backFaces.push_back(names[(mirror ? s.upperFaces[k] : s.lowerFaces[k]) - 1]);
    }
    const StripSearch search = searchStrip(programCatalogue(), typed, {});
    ASSERT_EQ(search.matches, std::vector<int>{index}) << "map " << index;
    // Two faces of neighbouring triangles exchanged: no longer this map's.
    std::swap(typed.frontFaces[0], typed.frontFaces[1]);
    if (typed.frontFaces[0] != typed.frontFaces[1]) {
      EXPECT_FALSE(hasStripFaces(typed, programCatalogue().mapTable[index])) << "map " << index;
    }
  }
}

TEST_F(StripSearchTest, ReportsItsProgressToTheEnd) {
  generate(12);
  std::vector<double> reported;
  searchStrip(programCatalogue(), {12, 0b111111000000, {}, {}},
              [&](double f) { reported.push_back(f); });
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_DOUBLE_EQ(reported.back(), 1.0);
  // Orders the catalogue does not hold find nothing.
  EXPECT_TRUE(searchStrip(programCatalogue(), {13, 0b1111111000000, {}, {}}, {}).matches.empty());
}
