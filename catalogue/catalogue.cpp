#include "catalogue/catalogue.h"

MapCode mapTable[mapTableSize];
int orderLast[maxOrder + 1];
int catalogueReady = 0;
int orderTypes[maxOrder + 1];

int orderOfIndex(int i) {
  int n = firstOrder;
  // An index beyond the generated orders would scan off the table: stop at the top order.
  while (n < maxOrder && orderLast[n] < i) ++n;
  return n;
}

int numberInOrder(int i) { return i - orderLast[orderOfIndex(i) - 1]; }

int orderCount(int n) { return orderLast[n] - orderLast[n - 1]; }
