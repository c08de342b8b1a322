#pragma once
#include <cstdlib>
#include <memory>

#include "catalogue/mapcode.h"

constexpr int mapTableSize = 5800655;       // slots, slot 0 unused
constexpr int lastSlot = mapTableSize - 1;  // the last slot a map can take
constexpr long long mapTableBytes = static_cast<long long>(mapTableSize) * sizeof(MapCode);

// The catalogue: every generated map of every order, order after order, in
// one fixed table. The program owns one and passes it by reference; only
// Generate writes it.
struct Catalogue {
  Catalogue();
  Catalogue(Catalogue&&) = default;
  Catalogue& operator=(Catalogue&&) = default;

  struct FreeTable {
    void operator()(MapCode* table) const;
  };
  // All zero at the start. Its pages are taken from the system only as
  // Generate fills them, so a catalogue that is never filled costs nothing.
  std::unique_ptr<MapCode[], FreeTable> mapTable;
  // orderLast[n]: catalogue index of the last map of order n.
  int orderLast[maxOrder + 1] = {};
  // How many maps Generate counted in order n, those past the table limit
  // included; 0 for an order no Generate has counted to its end.
  int orderTypes[maxOrder + 1] = {};
  // Set once a Generate has finished.
  bool ready = false;

  // The order of catalogue index i: the smallest n >= 3 with orderLast[n] >= i.
  int orderOfIndex(int i) const;
  // The number of map i within its order, counted from 1.
  int numberInOrder(int i) const;
  // How many maps of order n the catalogue holds.
  int orderCount(int n) const { return orderLast[n] - orderLast[n - 1]; }
};
