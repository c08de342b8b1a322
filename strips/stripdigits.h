#pragma once
#include "catalogue/mapcode.h"

// The digits of a map's strip, exactly as buildStripFaces builds them, found
// without carrying face numbers along: fast enough to read the strip of
// every map of an order.
//
// Two facts make that possible. The walk ahead of the position being read is
// a stack: an attachment only puts three entries in front of it. And a
// triangle's split commutes with turning it over, so each triangle needs only
// its pair of faces and which of them its first half keeps, while the digits
// of the whole strip live in one word.

// The n digits of the strip of the order-n map with this code, triangle 0 as
// the highest bit. False when the code describes no walk of order n.
bool stripDigitsOf(MapCode code, int n, MapCode& digits);
