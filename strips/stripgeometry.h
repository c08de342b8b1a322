#pragma once
#include <array>
#include <cstdint>

#include "strips/stripfaces.h"

// Appends the second and third thirds to the one-third strip of n triangles
// and returns the new count, 3n. On an odd strip the middle third is the
// first one turned over, which is how the band closes after three thirds.
int completeStrip(StripFaces& s, int n);

// The strip laid out in the plane: triangle centres, in units of the distance
// between two neighbouring centres (so each triangle has circumradius 1), x to
// the right, y upward; and the box around all triangle vertices.
struct StripLayout {
  int count;
  double x[maxStripTriangles];
  double y[maxStripTriangles];
  double xmin, xmax, ymin, ymax;
};

// Walks from triangle to triangle: each step turns 60 degrees clockwise where
// the strip value is 1 and counter-clockwise where it is 0. Triangle 0 sits
// at the origin with its vertex downward.
void layOutStrip(const std::uint8_t* strip, int count, StripLayout& layout);

// A point of the strip's plane, in the layout's units.
struct StripCorner {
  double x;
  double y;
};

// The step from the centre of the triangle before triangle k to its own
// centre; for triangle 0, from where such a triangle would lie.
StripCorner entryStep(const StripLayout& layout, int k);

// Triangle k's corners as the strip enters it: [0] and [2] are the left and
// the right end of the edge it shares with the triangle before it, [1] the
// corner facing that edge.
std::array<StripCorner, 3> triangleCorners(const StripLayout& layout, int k);

// Maps strip coordinates to pixels: x * sx + ox, y * sy + oy.
struct StripPlacement {
  double sx, sy, ox, oy;
};

// Fits the layout into the cell at one scale for both directions, against the
// cell's top edge and its left edge, or its right edge when seen from the back
// (mirrored left to right).
StripPlacement placeStrip(const StripLayout& layout, bool back, int left, int right, int top,
                          int bottom);

struct PixelPoint {
  int x, y;
};
PixelPoint pixelOf(const StripPlacement& place, double x, double y);

// For each triangle, the 1-based numbers of the triangles sharing its centre,
// kept by the last of them; the lists of the others are empty.
struct NumberLists {
  int length[maxStripTriangles];
  std::uint8_t numbers[maxStripTriangles][maxStripTriangles];
};
void findNumberLists(const StripLayout& layout, NumberLists& lists);
