#pragma once
#include "catalogue/mapcode.h"

// The closed lattice walk that a map code spells out, in lattice units with y
// upwards. Entry 0 is the origin; the first step from the origin reaches entry
// `top`, and every further step goes from entry i to entry i-1.
struct MapWalk {
  static constexpr int capacity = maxCodeBits + 1;  // the highest order's points, and one spare

  int order;
  int top;  // 3n-7: the highest bit of the code and the last entry
  MapCode code;
  double pointX[capacity];
  double pointY[capacity];
  // The box starts at x 0..1, y 0..0: it already covers the origin and the x
  // of the first point, and the rest comes in with the steps.
  double minX, maxX, minY, maxY;
};

// Bit j of the code: a 1 turns the heading +60 degrees, a 0 turns it -120.
inline bool turnsLeft(MapCode code, int j) { return ((code >> j) & 1) != 0; }

// Turns (x, y) the way the walk turns its heading at a point whose bit is `left`.
void turnHeading(bool left, double& x, double& y);

// Walks the code of a map of the given order (3 to 21) from its highest bit down.
void walkMap(MapCode code, int order, MapWalk& walk);

// Where a walk sits in a cell: pixels per lattice unit and the pixel offsets.
struct MapPlacement {
  double scale;
  double offsetX;
  double offsetY;
};

// Scales the walk's box into the cell as large as it fits, top-left corner on
// the cell's top-left corner; y is flipped so that it grows downwards.
MapPlacement placeMap(const MapWalk& walk, int left, int right, int top, int bottom);

// The pixel of a lattice point. 0.499 rather than 0.5 decides which way a
// point lying exactly between two pixels goes.
int pixelColumn(const MapPlacement& place, double x);
int pixelRow(const MapPlacement& place, double y);
