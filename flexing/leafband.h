#pragma once
#include <cstdint>

#include "flexing/lattice.h"
#include "templates/templateband.h"

// The leaves of a flexagon: the 3n triangles of the complete strip as the
// template prints them, from the cut on, each with its two printed faces.
// Leaf k is hinged to leaf k+1 along one edge, and the last leaf to the first
// (the joint glued with tab A). A leaf's vertices are numbered 0, 1, 2
// counter-clockwise as seen on its front.
struct LeafBand {
  static constexpr int capacity = maxStripTriangles;

  int order = 0;
  int count = 0;  // 3n
  std::uint8_t front[capacity];
  std::uint8_t back[capacity];
  // The hinge from leaf k to leaf k+1 (the last to the first): vertex
  // next[k][i] of leaf k meets vertex previous[k+1][i] of the leaf after it.
  std::uint8_t next[capacity][2];
  std::uint8_t previous[capacity][2];
  // The band as printed, laid flat on the lattice: each leaf's vertices.
  LatticePoint printed[capacity][3];
};

// Lays the band out on the lattice, fronts up, turning clockwise at a leaf
// whose strip value is 1, and finds where the closing joint meets the first
// leaf: the band goes on past its last leaf into the first, turned over
// when the band is twisted.
LeafBand layOutLeaves(const TemplateBand& band);

// The leaf after k and the leaf before it, round the closed band.
inline int leafAfter(const LeafBand& band, int k) { return k + 1 == band.count ? 0 : k + 1; }
inline int leafBefore(const LeafBand& band, int k) { return k == 0 ? band.count - 1 : k - 1; }
