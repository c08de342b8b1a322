/*
 * Rebuilds the strip of each map in a generated catalogue from its code and checks it against
 * results worked out separately. The walk must spell the code again, and the face pairs at its 0
 * bits must be those of the strip's triangles. The normalised strip must match the largest reading
 * found by brute force, and normalising it again must change nothing. Normalising rewrites its
 * argument, so it runs on copies while the built strip stays as the reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "catalogue/catalogue.h"
#include "support/programtest.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"

namespace {

using Pair = std::pair<int, int>;
Pair pairOf(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

// The largest reading of a closed strip, found from windows of the strip laid
// round its full length (an odd strip comes back turned over after n
// triangles), read forwards or backwards, from either side.
MapCode largestReading(const StripFaces& s, int n) {
  int around[2 * maxOrder];
  // For order 3, 1 0 1 is laid out as 1 0 1 0 1 0. Windows start below n, so the last index read
  // is 2n - 2.
  for (int k = 0; k < 2 * n; ++k) around[k] = k < n ? s.strip[k] : (n % 2 == 1 ? 1 - s.strip[k - n] : s.strip[k - n]);
  MapCode best = 0;
  for (int t = 0; t < n; ++t) {
    MapCode forward = 0, backward = 0;
    for (int k = 0; k < n; ++k) {
      forward = (forward << 1) | around[t + k];
      backward = (backward << 1) | around[t + n - 1 - k];
    }
    const MapCode all = (MapCode{1} << n) - 1;
    // Seen from the other side each digit flips, hence the XOR with n ones: 010 becomes 101.
    best = std::max({best, forward, backward, forward ^ all, backward ^ all});
  }
  return best;
}

}  // namespace

class StripSweepTest : public ProgramTest {};

// Every catalogued map of orders 3 to 14.
TEST_F(StripSweepTest, EveryCataloguedMapGivesAConsistentStrip) {
  generate(14);
  // Pins the count, so that a short catalogue cannot pass by giving the loop less to do.
  ASSERT_EQ(programCatalogue().orderLast[14], 10902);
  for (int index = 1; index <= programCatalogue().orderLast[14]; ++index) {
    const int n = programCatalogue().orderOfIndex(index);
    const MapCode code = programCatalogue().mapTable[index];
    StripFaces s;
    ASSERT_TRUE(buildStripFaces(code, n, s)) << index;
    ASSERT_EQ(s.walk.faceCount, n) << index;

    std::set<Pair> walkPairs;
    for (int p = 0; p <= 3 * n - 7; ++p) {
      ASSERT_EQ(s.walk.tt[p], (code >> (3 * n - 7 - p)) & 1) << index << " position " << p;
      // The walk is closed: the face before position 0 is the last one.
      const int previous = p == 0 ? s.walk.faces[3 * n - 7] : s.walk.faces[p - 1];
      if (s.walk.tt[p] == 0) walkPairs.insert(pairOf(previous, s.walk.faces[p]));
    }

    std::set<Pair> stripPairs;
    std::set<int> facesSeen;
    for (int i = 0; i < n; ++i) {
      ASSERT_NE(s.upperFaces[i], s.lowerFaces[i]) << index;
      stripPairs.insert(pairOf(s.upperFaces[i], s.lowerFaces[i]));
      facesSeen.insert(s.upperFaces[i]);
      facesSeen.insert(s.lowerFaces[i]);
    }
    // A set drops duplicates, so a repeated pair shows only as a smaller size.
    ASSERT_EQ(stripPairs.size(), static_cast<std::size_t>(n)) << index << ": a face pair repeats";
    ASSERT_EQ(stripPairs, walkPairs) << index;
    // n distinct values with least 1 and greatest n are exactly the faces 1 to n.
    ASSERT_EQ(facesSeen.size(), static_cast<std::size_t>(n)) << index;
    ASSERT_EQ(*facesSeen.begin(), 1) << index;
    ASSERT_EQ(*facesSeen.rbegin(), n) << index;

    StripFaces once = s;
    const StripReading first = normaliseStrip(once, n);
    ASSERT_EQ(first.mask, largestReading(s, n)) << index;
    // Up to order 6 the strip as built is already its largest reading.
    if (n <= 6) {
      ASSERT_TRUE(first.state == 0 && first.shift == 0) << index;
    }
    std::set<Pair> normalisedPairs;
    for (int i = 0; i < n; ++i) normalisedPairs.insert(pairOf(once.upperFaces[i], once.lowerFaces[i]));
    ASSERT_EQ(normalisedPairs, stripPairs) << index;

    StripFaces twice = once;
    const StripReading second = normaliseStrip(twice, n);
    // When several readings tie for the largest, the strip as it stands must win.
    ASSERT_TRUE(second.state == 0 && second.shift == 0) << index;
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(twice.strip[i], once.strip[i]) << index;
      ASSERT_EQ(twice.upperFaces[i], once.upperFaces[i]) << index;
      ASSERT_EQ(twice.lowerFaces[i], once.lowerFaces[i]) << index;
    }
  }
}
