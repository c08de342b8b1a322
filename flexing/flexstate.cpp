/*
 * Answers questions about a flat hexagon from the places of the leaves' vertices and the order of
 * the piles. A leaf's centre vertex and the order of the other two give both its sector and the
 * side that looks up, and the face lookups build on that. Turning in the plane must move places
 * and piles together, or the two would disagree.
 */
#include "flexing/flexstate.h"

#include <algorithm>

bool FlexState::operator==(const FlexState& other) const {
  if (count != other.count) return false;
  // Compares just the leaves and pile entries in use, since the arrays have no initial values
  // beyond them.
  for (int k = 0; k < count; ++k) {
    if (!std::equal(at[k], at[k] + 3, other.at[k])) return false;
  }
  for (int s = 0; s < hexagonCorners; ++s) {
    if (height[s] != other.height[s] ||
        !std::equal(piles[s], piles[s] + height[s], other.piles[s])) {
      return false;
    }
  }
  return true;
}

namespace {

int centreVertex(const FlexState& s, int leaf) {
  for (int i = 0; i < 3; ++i) {
    if (s.at[leaf][i] == hexagonCentre) return i;
  }
  return 0;
}

}  // namespace

void turnInPlane(FlexState& s, int sixths) {
  for (int k = 0; k < s.count; ++k) {
    for (std::uint8_t& place : s.at[k]) {
      if (place != hexagonCentre) place = static_cast<std::uint8_t>(cornerAfter(place, sixths));
    }
  }
  // Works in a copy, because with one sixth, writing sector 0 into 1 would destroy a pile not yet
  // moved.
  FlexState turned = s;
  for (int sector = 0; sector < hexagonCorners; ++sector) {
    const int to = cornerAfter(sector, sixths);
    turned.height[to] = s.height[sector];
    std::copy(s.piles[sector], s.piles[sector] + s.height[sector], turned.piles[to]);
  }
  s = turned;
}

int sectorOf(const FlexState& s, int leaf) {
  const int c = centreVertex(s, leaf);
  const int a = s.at[leaf][(c + 1) % 3];
  const int b = s.at[leaf][(c + 2) % 3];
  // Corners 5 and 0 give sector 5 in either order, as cornerAfter(5, 1) is 0.
  return cornerAfter(a, 1) == b ? a : b;
}

bool frontUp(const FlexState& s, int leaf) {
  // Counter-clockwise from the centre means from corner s on to corner s+1.
  const int c = centreVertex(s, leaf);
  return cornerAfter(s.at[leaf][(c + 1) % 3], 1) == s.at[leaf][(c + 2) % 3];
}

int faceUp(const LeafBand& band, const FlexState& s, int leaf) {
  return frontUp(s, leaf) ? band.front[leaf] : band.back[leaf];
}

int faceDown(const LeafBand& band, const FlexState& s, int leaf) {
  return frontUp(s, leaf) ? band.back[leaf] : band.front[leaf];
}

int topFace(const LeafBand& band, const FlexState& s, int sector) {
  return faceUp(band, s, s.piles[sector][0]);
}

int bottomFace(const LeafBand& band, const FlexState& s, int sector) {
  // The last entry is the lowest leaf, so the pile must not be empty.
  return faceDown(band, s, s.piles[sector][s.height[sector] - 1]);
}

HingePlace hingePlace(const LeafBand& band, const FlexState& s, int k) {
  HingePlace h{k, leafAfter(band, k), {}};
  for (int i = 0; i < 2; ++i) h.ends[i] = s.at[k][band.next[k][i]];
  return h;
}
