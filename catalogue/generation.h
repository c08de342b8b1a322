#pragma once
#include <functional>

#include "catalogue/orderscan.h"

// The Generate command: rebuilds the catalogue from order 3 up to Last order,
// lists the maps as the List setting asks and reports the types of each order.
void generateMaps();

// Finds the maps of order n from those of order n-1 at
// mapTable[firstParent..lastParent] and hands them over in catalogue order.
using ScanOrder =
    std::function<void(int n, int firstParent, int lastParent, const OrderScan::Deliver& deliver,
                       const OrderScan::Progress& progress)>;
// Makes the scan for one run; busyThreads are the threads the run's list
// file keeps busy besides the calling one.
using ScanMaker = std::function<ScanOrder(int busyThreads)>;

// Generate with another way of finding each order's maps. Everything else
// (messages, list file, table limit, Last order, progress) is the command's.
void generateMapsWith(const ScanMaker& makeScan);
