#include "catalogue/catalogue.h"

#include <new>

Catalogue::Catalogue()
    : mapTable(static_cast<MapCode*>(std::calloc(mapTableSize, sizeof(MapCode)))) {
  if (!mapTable) throw std::bad_alloc();
}

int Catalogue::orderOfIndex(int i) const {
  int n = firstOrder;
  // An index beyond the generated orders would scan off the table: stop at the top order.
  while (n < maxOrder && orderLast[n] < i) ++n;
  return n;
}

int Catalogue::numberInOrder(int i) const { return i - orderLast[orderOfIndex(i) - 1]; }
