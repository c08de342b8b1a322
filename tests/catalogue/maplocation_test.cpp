// Finding a map by its index, its order and number, or any reading of its
// code; the binary search against a scan of the whole order.
#include "catalogue/maplocation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "catalogue/canonicalcode.h"
#include "catalogue/catalogue.h"
#include "support/programtest.h"

namespace {

MapCode rotated(MapCode code, int bits, int s) {
  const MapCode mask = (MapCode{1} << bits) - 1;
  return s == 0 ? code : ((code >> s) | (code << (bits - s))) & mask;
}

// The largest reading, the long way, and the map storing it, looked for one
// map after the other.
int scanForReading(MapCode code, int n) {
  const int bits = codeBits(n);
  MapCode largest = 0;
  for (int s = 0; s < bits; ++s) {
    const MapCode reading = rotated(code, bits, s);
    largest = std::max({largest, reading, reverseBits(reading, bits - 1)});
  }
  for (int index = programCatalogue().orderLast[n - 1] + 1;
       index <= programCatalogue().orderLast[n]; ++index) {
    if (programCatalogue().mapTable[index] == largest) return index;
  }
  return 0;
}

class MapLocationTest : public ProgramTest {};

}  // namespace

// Every map of orders 3 to 14 from a reading turned and turned round at
// random, given as bits and as an octal value.
TEST_F(MapLocationTest, FindsEveryReadingAsALinearScanDoes) {
  generate(14);
  std::mt19937 random(14);
  for (int n = 3; n <= 14; ++n) {
    const int bits = codeBits(n);
    for (int index = programCatalogue().orderLast[n - 1] + 1;
         index <= programCatalogue().orderLast[n]; ++index) {
      MapCode code =
          rotated(programCatalogue().mapTable[index], bits, static_cast<int>(random() % bits));
      if (random() % 2 == 0) code = reverseBits(code, bits - 1);
      const MapLocation asBits = locateCode(programCatalogue(), code, bits);
      ASSERT_EQ(asBits.outcome, MapLookup::found) << index;
      ASSERT_EQ(asBits.index, index);
      ASSERT_EQ(asBits.order, n);
      ASSERT_EQ(locateCode(programCatalogue(), code, 0).index, index);
      ASSERT_EQ(scanForReading(code, n), index);
    }
  }
}

TEST_F(MapLocationTest, SaysWhyAMapIsNotThere) {
  struct Case {
    MapLocation location;
    MapLookup outcome;
    int order;
  };
  generate(8);  // each test starts with a catalogue never generated
  const Case cases[] = {
      {locateIndex(programCatalogue(), 0), MapLookup::outOfRange, 0},
      {locateIndex(programCatalogue(), 1), MapLookup::found, 3},
      {locateIndex(programCatalogue(), 22), MapLookup::found, 8},  // the last map of order 8
      {locateIndex(programCatalogue(), 23), MapLookup::notGenerated, 0},
      {locateIndex(programCatalogue(), 5800655), MapLookup::beyondTableLimit, 0},
      {locateNumber(programCatalogue(), 2, 1), MapLookup::outOfRange, 0},
      {locateNumber(programCatalogue(), 22, 1), MapLookup::outOfRange, 0},
      {locateNumber(programCatalogue(), 8, 12), MapLookup::found, 8},
      {locateNumber(programCatalogue(), 8, 13), MapLookup::outOfRange, 8},
      {locateNumber(programCatalogue(), 8, 0), MapLookup::outOfRange, 8},
      {locateNumber(programCatalogue(), 9, 1), MapLookup::notGenerated, 9},
      {locateNumber(programCatalogue(), 21, 1), MapLookup::beyondTableLimit, 21},
      {locateCode(programCatalogue(), 0625, 0), MapLookup::notAWalk, 0},  // order 5's ones, no walk
      {locateCode(programCatalogue(), 0624, 0), MapLookup::found, 5},
      {locateCode(programCatalogue(), 044, 9), MapLookup::notAWalk, 0},  // 9 bits need 4 ones
      {locateCode(programCatalogue(), 0624 << 3, 0), MapLookup::notAWalk,
       0},  // too many bits for order 5
      {locateCode(programCatalogue(), 07124, 12), MapLookup::found, 6},
      {locateCode(programCatalogue(), 07712524, 0), MapLookup::notGenerated,
       9},  // a map of order 9
      // A map of order 21, which the table never holds.
      {locateCode(programCatalogue(), 07777771252525252524, 57), MapLookup::beyondTableLimit, 21},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].location.outcome, cases[i].outcome) << "case " << i;
    EXPECT_EQ(cases[i].location.order, cases[i].order) << "case " << i;
  }
}
