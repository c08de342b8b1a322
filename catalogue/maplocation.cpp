#include "catalogue/maplocation.h"

#include <algorithm>
#include <functional>

#include "catalogue/canonicalcode.h"
#include "platform/bitcount.h"

namespace {

bool generated(const Catalogue& catalogue, int n) {
  return catalogue.ready && catalogue.orderCount(n) > 0;
}

// Order 20 is the one the table fills up in: its stored maps end at the last slot.
bool cutAtTableLimit(const Catalogue& catalogue, int n) {
  return generated(catalogue, n) && catalogue.orderLast[n] == lastSlot;
}

MapLocation at(MapLookup outcome, int order, int index = 0) { return {outcome, index, order}; }

}  // namespace

int orderOfCodeShape(int bits, int ones) {
  // A code of order n has 3n-6 bits of which 2n-6 are ones.
  if (bits % 3 != 0 || ones % 2 != 0) return 0;
  const int n = (bits + 6) / 3;
  if (n < firstOrder || n > maxOrder || ones != 2 * n - 6) return 0;
  return n;
}

int storedIndexOf(const Catalogue& catalogue, MapCode canonical, int n) {
  if (n < firstOrder || n > maxOrder || catalogue.orderCount(n) <= 0) return 0;
  const MapCode* mapTable = catalogue.mapTable.get();
  const MapCode* first = mapTable + catalogue.orderLast[n - 1] + 1;
  const MapCode* last = mapTable + catalogue.orderLast[n] + 1;
  const MapCode* at = std::lower_bound(first, last, canonical, std::greater<MapCode>());
  if (at == last || *at != canonical) return 0;
  return static_cast<int>(at - mapTable);
}

MapLocation locateIndex(const Catalogue& catalogue, long long i) {
  if (i < 1) return at(MapLookup::outOfRange, 0);
  if (i > lastSlot) return at(MapLookup::beyondTableLimit, 0);
  const int index = static_cast<int>(i);
  const int n = catalogue.orderOfIndex(index);
  if (!catalogue.ready || catalogue.orderLast[n] < index) return at(MapLookup::notGenerated, 0);
  return at(MapLookup::found, n, index);
}

MapLocation locateNumber(const Catalogue& catalogue, int n, long long number) {
  if (n < firstOrder || n > maxOrder) return at(MapLookup::outOfRange, 0);
  if (n == maxOrder) {
    // None of it is stored, but once counted a number past its count is no map.
    const int counted = catalogue.orderTypes[n];
    const bool none = counted > 0 && (number < 1 || number > counted);
    return at(none ? MapLookup::outOfRange : MapLookup::beyondTableLimit, n);
  }
  if (!generated(catalogue, n)) return at(MapLookup::notGenerated, n);
  if (number < 1) return at(MapLookup::outOfRange, n);
  if (number <= catalogue.orderCount(n)) {
    return at(MapLookup::found, n, catalogue.orderLast[n - 1] + static_cast<int>(number));
  }
  // Past the last stored map of a cut order lie the maps Generate only counted.
  const int counted = catalogue.orderTypes[n];
  if (cutAtTableLimit(catalogue, n) && (counted == 0 || number <= counted)) {
    return at(MapLookup::beyondTableLimit, n);
  }
  return at(MapLookup::outOfRange, n);
}

MapLocation locateCode(const Catalogue& catalogue, MapCode code, int bits) {
  const int ones = platform::bitCount(code);
  int n = 0;
  if (bits == 0) {
    // Typed in octal: leading zeros are not seen, so the order comes from the
    // ones and the value must fit the order's bits.
    if (ones % 2 == 0) n = (ones + 6) / 2;
    if (n > maxOrder || (n != 0 && code >> codeBits(n) != 0)) n = 0;
  } else {
    n = orderOfCodeShape(bits, ones);
  }
  if (n == 0 || !isMapWalk(code, n)) return at(MapLookup::notAWalk, 0);
  if (n == maxOrder) return at(MapLookup::beyondTableLimit, n);
  if (!generated(catalogue, n)) return at(MapLookup::notGenerated, n);
  const int index = storedIndexOf(catalogue, canonicalCode(code, codeBits(n)), n);
  if (index != 0) return at(MapLookup::found, n, index);
  // A walk of a cut order that is not stored comes after its last stored map.
  return at(cutAtTableLimit(catalogue, n) ? MapLookup::beyondTableLimit : MapLookup::notAWalk, n);
}
