#pragma once
#include "strips/stripfaces.h"

// Which of the 4n readings of a closed strip of n triangles was chosen: the
// reading's strip values as an n-bit number (triangle 0 the highest bit), how
// it was read (0 as built, 1 from the other side, 2 backwards, 3 backwards
// from the other side) and the start triangle's shift.
struct StripReading {
  MapCode mask;
  int state;
  int shift;
};

// Rewrites strip, upperFaces and lowerFaces of the n-triangle strip into the
// reading with the largest strip values; among equal values the one found
// first (lowest shift, then lowest state) wins. tt and faces do not change.
StripReading normaliseStrip(StripFaces& s, int n);
