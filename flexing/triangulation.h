#pragma once
#include <cstdint>
#include <vector>

#include "catalogue/mapcode.h"

// A hexaflexagon of n faces as a triangulated n-gon whose vertices are its
// faces. Reading the code as the strips do, each face v attached between the
// walk's faces f0 and f1 adds the triangle (f0, f1, v) to the first one,
// (1, 2, 3). An edge of the triangulation is a pair of faces that can show
// together, one on each side: the flexagon's states. The flexing model is
// built from the leaves; this is the other view of it, kept to check it.
struct Triangulation {
  int order = 0;
  std::vector<std::uint8_t> triangles;  // three faces per triangle, n-2 triangles
};

// False when the code is no walk of an order-n map.
bool triangulationOf(MapCode code, int n, Triangulation& t);

// The triangles with both faces a and b: 1 on a side of the polygon, 2 on a
// diagonal, 0 when a and b never show together.
int trianglesOnEdge(const Triangulation& t, int a, int b);

// The third face of each triangle on the edge (a, b).
std::vector<int> thirdFaces(const Triangulation& t, int a, int b);

// Every edge, the smaller face first, in increasing order: 2n-3 of them.
struct FacePair {
  int a, b;
  bool operator==(const FacePair&) const = default;
  auto operator<=>(const FacePair&) const = default;
};
std::vector<FacePair> edgesOf(const Triangulation& t);
