#pragma once
#include <cstdint>

#include "flexing/leafband.h"

// Where the flexagon's leaves lie when it is flat as a hexagon. The hexagon's
// corners are places fixed in space, numbered 0 to 5 counter-clockwise as
// seen from above; its centre is place 6. Sector s is the triangle of the
// centre and corners s and s+1; every leaf lies in one sector with one
// vertex at the centre. The leaves of a sector lie in a pile, top first.
//
// Nothing else needs keeping: which face of a leaf looks up follows from how
// its vertices run round (counter-clockwise: its front), and where a hinge
// lies from where the vertices it joins are.
constexpr int hexagonCorners = 6;
constexpr int hexagonCentre = 6;

struct FlexState {
  int count = 0;  // 3n leaves
  std::uint8_t at[LeafBand::capacity][3];  // the place of each vertex of each leaf
  std::uint8_t piles[hexagonCorners][LeafBand::capacity];
  std::uint8_t height[hexagonCorners];

  bool operator==(const FlexState& other) const;
};

inline int cornerAfter(int corner, int steps) { return ((corner + steps) % 6 + 6) % 6; }

// The flexagon turned in its plane by `sixths` of a turn, counter-clockwise.
void turnInPlane(FlexState& s, int sixths);

// The sector a leaf lies in, and whether its front looks up.
int sectorOf(const FlexState& s, int leaf);
bool frontUp(const FlexState& s, int leaf);

// The faces of a leaf as it lies, and what the hexagon shows on each side: the
// face of the top leaf of each pile, and of the bottom leaf of each pile.
int faceUp(const LeafBand& band, const FlexState& s, int leaf);
int faceDown(const LeafBand& band, const FlexState& s, int leaf);
int topFace(const LeafBand& band, const FlexState& s, int sector);
int bottomFace(const LeafBand& band, const FlexState& s, int sector);

// The places of the two ends of the hinge from leaf k to the leaf after it.
struct HingePlace {
  int from, to;  // leaf k and the leaf after it
  std::uint8_t ends[2];
};
HingePlace hingePlace(const LeafBand& band, const FlexState& s, int k);
