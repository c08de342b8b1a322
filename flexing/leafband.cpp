#include "flexing/leafband.h"

#include <utility>

namespace {

// A leaf entered through the edge (x, y): it lies across that edge from the
// leaf before, with its third vertex opposite.
struct Entered {
  LatticePoint x, y, apex;
};

// Of the two vertices of the edge a leaf was entered by, the one on the
// right of the way in (from the edge's middle towards the apex) when
// `right`, else the one on the left. The band turns clockwise at a leaf
// (strip value 1) when it leaves by the edge on its right.
LatticePoint sideVertex(const Entered& leaf, bool right) {
  const LatticePoint middle2 = leaf.x + leaf.y;  // twice the edge's middle
  const LatticePoint way = LatticePoint{2 * leaf.apex.a, 2 * leaf.apex.b} - middle2;
  const LatticePoint toX = LatticePoint{2 * leaf.x.a, 2 * leaf.x.b} - middle2;
  const bool xOnRight = way.a * toX.b - way.b * toX.a < 0;
  return xOnRight == right ? leaf.x : leaf.y;
}

// The edge a leaf leaves by: its apex and the vertex of the entry edge on
// the side it turns to.
std::pair<LatticePoint, LatticePoint> exitEdge(const Entered& leaf, int turn) {
  return {sideVertex(leaf, turn == 1), leaf.apex};
}

Entered across(LatticePoint p, LatticePoint q, LatticePoint away) { return {p, q, p + q - away}; }

int vertexAt(const LatticePoint (&v)[3], LatticePoint p) {
  for (int i = 0; i < 3; ++i) {
    if (v[i] == p) return i;
  }
  return -1;
}

void storeCounterClockwise(LatticePoint (&v)[3], const Entered& leaf) {
  v[0] = leaf.x;
  v[1] = leaf.y;
  v[2] = leaf.apex;
  if (turnOf(v[0], v[1], v[2]) < 0) std::swap(v[0], v[1]);
}

}  // namespace

LeafBand layOutLeaves(const TemplateBand& band) {
  LeafBand leaves;
  leaves.order = band.order;
  leaves.count = band.count;
  // The first leaf entered through its lower edge.
  Entered leaf{{0, 0}, {1, 0}, {0, 1}};
  Entered first = leaf;
  for (int k = 0; k < band.count; ++k) {
    const BandTriangle& t = band.triangles[k];
    leaves.front[k] = t.front;
    leaves.back[k] = t.back;
    storeCounterClockwise(leaves.printed[k], leaf);
    const auto [p, q] = exitEdge(leaf, t.turn);
    const LatticePoint away = leaf.x == p ? leaf.y : leaf.x;  // the vertex off the exit edge
    const Entered after = across(p, q, away);
    leaves.next[k][0] = static_cast<std::uint8_t>(vertexAt(leaves.printed[k], p));
    leaves.next[k][1] = static_cast<std::uint8_t>(vertexAt(leaves.printed[k], q));
    if (k + 1 < band.count) {
      leaf = after;
      continue;
    }
    // Past the last leaf comes the first one again, turned over on a twisted
    // band, so that it turns the other way as seen from the front. Its
    // vertices match the first leaf's by their parts: the apex, the entry
    // vertex it leaves by, and the one it does not.
    const int turn = band.twisted ? 1 - band.triangles[0].turn : band.triangles[0].turn;
    const LatticePoint joint = sideVertex(after, turn == 1);
    const LatticePoint firstJoint = sideVertex(first, band.triangles[0].turn == 1);
    const LatticePoint firstFree = first.x == firstJoint ? first.y : first.x;
    for (int i = 0; i < 2; ++i) {
      const LatticePoint at = i == 0 ? p : q;
      leaves.previous[0][i] = static_cast<std::uint8_t>(
          vertexAt(leaves.printed[0], at == joint ? firstJoint : firstFree));
    }
  }
  for (int k = 1; k < band.count; ++k) {
    for (int i = 0; i < 2; ++i) {
      const LatticePoint at = leaves.printed[k - 1][leaves.next[k - 1][i]];
      leaves.previous[k][i] = static_cast<std::uint8_t>(vertexAt(leaves.printed[k], at));
    }
  }
  return leaves;
}
