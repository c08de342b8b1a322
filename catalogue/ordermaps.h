#pragma once
#include <cstddef>
#include <functional>

#include "catalogue/catalogue.h"
#include "catalogue/generation.h"

// The maps of a run of orders, generated on demand: what the command line
// and the Python module read instead of a Generate pressed by hand. Orders
// 20 and 21 are counted in full (the table holds only the first part of
// order 20), since neither needs the maps kept.

// A run of maps of one order with consecutive numbers, in catalogue order.
// Maps past the table's end have no catalogue index: firstIndex is then 0.
struct OrderMaps {
  int order = 0;
  int firstNumber = 1;
  int firstIndex = 0;
  const MapCode* codes = nullptr;
  std::size_t count = 0;
};

// Hears the maps as they are found, on the calling thread.
using OrderMapsVisitor = std::function<void(const OrderMaps&)>;
// How far the run is, 0 to 1.
using OrderMapsProgress = std::function<void(double)>;

// Generates into catalogue from order 3 up to `last` and hands every map of
// orders first..last to visit, in runs, in catalogue order. The catalogue
// then holds what the table has room for. The run's outcome gives every
// order's count.
GenerationOutcome visitOrderMaps(Catalogue& catalogue, int first, int last,
                                 const OrderMapsVisitor& visit,
                                 const OrderMapsProgress& progress = {});

// Hands the maps of order n (4 to 20) to deliver, in runs, in catalogue
// order, found from those of order n-1, which the catalogue is made to hold
// first; the maps of order n themselves are not kept. For a caller that
// wants one order's maps and no table of them: it saves the table's share
// of the order, the largest part of the work's memory. busyThreads: threads
// of the caller's that keep a core busy meanwhile, such as those that make
// a list's records; the scan leaves them their cores.
void scanOrderMaps(Catalogue& catalogue, int n, const OrderScan::Deliver& deliver,
                   const OrderMapsProgress& progress = {}, int busyThreads = 0);

// The same for one order, found as scanOrderMaps finds it where it can (the
// orders 4 to 20) and not kept: maps past the table's end have no index, as
// in a Generate, but the catalogue then holds only the orders below.
GenerationOutcome visitOneOrder(Catalogue& catalogue, int n, const OrderMapsVisitor& visit,
                                const OrderMapsProgress& progress = {}, int busyThreads = 0);

// Generates into catalogue up to `last` (up to the table limit, with the
// counts of the orders past it) unless it holds those orders already.
void generateUpTo(Catalogue& catalogue, int last, const OrderMapsProgress& progress = {});

// The number of maps of order n (3 to 21).
int countOrderMaps(Catalogue& catalogue, int n, const OrderMapsProgress& progress = {});
