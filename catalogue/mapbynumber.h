#pragma once
#include "catalogue/catalogue.h"
#include "catalogue/ordermaps.h"

// The code of the map numbered `number` (from 1) within order n, found by
// scanning the order: the way to reach a map past the table's end, which
// has no slot to look it up in. 0 when the order has fewer maps. Like any
// scan, it leaves the catalogue generated up to n as far as the table goes,
// with the order's count.
MapCode scanForMapNumbered(Catalogue& catalogue, int n, int number,
                           const OrderMapsProgress& progress = {});
