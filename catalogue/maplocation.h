#pragma once
#include "catalogue/catalogue.h"

// Where a map asked for by its catalogue index, by its order and number, or
// by any reading of its code stands in the catalogue, or why it is not there.
enum class MapLookup {
  found,
  outOfRange,        // no such index or number, or no order 3 to 21
  notAWalk,          // the code is no walk of any order 3 to 21
  notGenerated,      // its order has not been generated
  beyondTableLimit,  // a map the table has no room for
};

struct MapLocation {
  MapLookup outcome = MapLookup::outOfRange;
  int index = 0;  // the catalogue index, when found
  int order = 0;  // the order asked for, when it is known
};

// Catalogue index i.
MapLocation locateIndex(const Catalogue& catalogue, long long i);

// The map numbered `number` within order n.
MapLocation locateNumber(const Catalogue& catalogue, int n, long long number);

// A code in any rotation or reflection: `bits` of them, high bit first, or 0
// when only its value is known (typed in octal) and its order follows from
// its ones. The order's codes stand in strictly decreasing order, so its
// largest reading is found by binary search.
MapLocation locateCode(const Catalogue& catalogue, MapCode code, int bits);

// The catalogue index of this largest reading among the stored maps of
// order n; 0 when it is not stored.
int storedIndexOf(const Catalogue& catalogue, MapCode canonical, int n);

// The order a code of `bits` bits with this many ones belongs to; 0 for none.
int orderOfCodeShape(int bits, int ones);
