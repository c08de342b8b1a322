#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "catalogue/mapcode.h"

// Finds the maps of one order with every core: the order's parents are cut
// into chunks, and chunks are scanned on other threads before their turn
// comes, from the state of knowing nothing yet. When a chunk's turn comes, it
// is scanned again from the true state only up to the first child both scans
// keep; from there on the two agree, so the rest is taken from the early scan.
// What is delivered, and in what order, never depends on the threads.
class OrderScan {
 public:
  // Called on the calling thread with the order's next maps, in catalogue
  // order; returns false to stop the scan.
  using Deliver = std::function<bool(const MapCode* maps, std::size_t count)>;
  // Called on the calling thread now and then with the parents done so far.
  using Progress = std::function<void(int)>;

  // busyThreads: threads of the run that keep a core busy besides the
  // calling one; the scan takes the remaining cores.
  explicit OrderScan(int busyThreads);

  // Scans the maps table[firstParent..lastParent] of order n-1.
  void run(const MapCode* table, int n, int firstParent, int lastParent, const Deliver& deliver,
           const Progress& progress);

  // Parents in a chunk; a test makes it small to work the hand-over hard.
  static int chunkParents;
  // Threads besides the calling one; a test sets it, -1 leaves the choice
  // to the cores.
  static int helperThreads;

  // What early scans found, kept for the chunks in flight. Kept from order to
  // order, since growing them anew costs more than the scans.
  struct Found {
    std::vector<long long> positions;
    std::vector<MapCode> children;
  };

 private:
  int helpers_;
  std::vector<Found> found_;
  std::vector<MapCode> kept_;  // the children of the chunk in turn
};
