#pragma once
#include "strips/stripgeometry.h"
#include "templates/templateband.h"

// A point of the band laid flat, in the strip's own units: the distance
// between the centres of two neighbouring triangles is 1 (so a triangle's
// side is the square root of 3), x to the right, y upward.
struct StripPoint {
  double x = 0;
  double y = 0;
};

// A triangle's edges, seen as the band enters it: its corners run from the
// left end of the edge it shares with the triangle before it, over the
// corner facing that edge, to the right end; edge e joins corners e and e+1.
enum TriangleEdge { edgeLeft = 0, edgeRight = 1, edgeEntry = 2 };

// The edge a triangle leaves by toward the next one, after its turn; the
// third edge is on the band's outline.
inline int exitEdge(int turn) { return turn == 1 ? edgeRight : edgeLeft; }
inline int outerEdge(int turn) { return turn == 1 ? edgeLeft : edgeRight; }

// The printed band laid flat triangle after triangle, as the strip drawing
// lays it: triangle 0 at the origin, entered from the lower left.
struct BandLayout {
  int count = 0;
  StripPoint centre[maxStripTriangles];
  StripPoint corner[maxStripTriangles][3];
  // Where the triangle before each one lies, on the far side of its entry
  // edge: the tab of a piece starting there takes that place.
  StripPoint before[maxStripTriangles];
};

BandLayout layOutBand(const TemplateBand& band);

// The two corners of an edge, in the triangle's order.
inline StripPoint edgeStart(const BandLayout& l, int k, int edge) { return l.corner[k][edge]; }
inline StripPoint edgeEnd(const BandLayout& l, int k, int edge) {
  return l.corner[k][(edge + 1) % 3];
}

// True when two triangle centres are one place (as the strip drawing judges it).
bool samePlace(StripPoint a, StripPoint b);
