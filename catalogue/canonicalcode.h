#pragma once
#include "catalogue/mapcode.h"

// A map's code may be read from any of its bits and in either direction. The
// catalogue keeps each map under its largest reading, so any reading someone
// copies or types is brought to that one before it is looked up.

// The largest value over every rotation of the code's `bits` bits and of
// their reversal.
MapCode canonicalCode(MapCode code, int bits);

// True when the code's 3n-6 bits are a closed walk of a map of order n, in
// any reading. Taking an ear off a map (a group 1001 back to a 0) leaves a
// map of the order below, and every map is built from order 3's 000 by adding
// ears, so a code is a map exactly when its ears can be taken off one by one
// down to 000.
bool isMapWalk(MapCode code, int n);
