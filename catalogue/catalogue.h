#pragma once
#include "catalogue/mapcode.h"

// The catalogue: every generated map of every order, order after order, in one
// fixed table that lives for the whole run. Only Generate writes it.

constexpr int mapTableSize = 5800655;       // slots, slot 0 unused
constexpr int lastSlot = mapTableSize - 1;  // the last slot a map can take
constexpr int firstOrder = 3;
constexpr int maxOrder = 21;

extern MapCode mapTable[mapTableSize];
// orderLast[n]: catalogue index of the last map of order n.
extern int orderLast[maxOrder + 1];
// Set once a Generate has finished.
extern int catalogueReady;
// How many maps Generate counted in order n, those past the table limit
// included; 0 for an order no Generate has counted to its end.
extern int orderTypes[maxOrder + 1];

// The order of catalogue index i: the smallest n >= 3 with orderLast[n] >= i.
int orderOfIndex(int i);
// The number of map i within its order, counted from 1.
int numberInOrder(int i);
// How many maps of order n the catalogue holds.
int orderCount(int n);
