#pragma once
#include "catalogue/mapcode.h"

// A map's code can be read from any of its bits and in either direction; the
// catalogue keeps a map under its largest reading. These routines answer "is
// every reading below a bound?" without computing every reading.

// The code read backwards: bit b of the result is bit bits-1-b of code.
MapCode reversedCode(MapCode code, int bits);

// How many ones the code starts with, reading its `bits` bits from the top.
int leadingOnes(MapCode code, int bits);

// True when every rotation of code and of its reversal is below `bound`.
// boundLeadingOnes must be leadingOnes(bound, bits). A reading that starts
// with more ones than the bound is above it, one that starts with fewer is
// below, so only readings starting at a run of exactly that many ones are
// compared in full.
bool belowEveryReading(MapCode code, int bits, MapCode bound, int boundLeadingOnes);
