#include "flexing/pinchflex.h"

#include <algorithm>

namespace {

constexpr int noLayer = -1;

// One fin: the leaves of sector f (its pile, top first) and under them those
// of sector f-1, turned under across the line to corner f, so bottom first.
// In the fin, the vertices of sector f-1 that were at corner f-1 lie at f+1.
struct Fin {
  int tip = 0;
  int count = 0;
  std::uint8_t leaves[LeafBand::capacity];
};

// The hinges of a fin, layer by layer: along each of its three edges (0 the
// fold line, 1 the edge it opens along, 2 the axis where the fins meet) a
// layer has at most one hinge, since a leaf's two hinges lie on two of its
// edges. A hinge joins two layers (an arc) or leaves for another fin (a ray,
// only along the axis).
class FinHinges {
 public:
  static constexpr int none = -1;
  static constexpr int ray = -2;

  FinHinges(const LeafBand& band, const FlexState& s, const Fin& fin) : band_(band), s_(s), fin_(fin) {
    std::fill(layer_, layer_ + s.count, noLayer);
    for (int i = 0; i < fin.count; ++i) layer_[fin.leaves[i]] = i;
    for (int e = 0; e < 3; ++e) std::fill(partner_[e], partner_[e] + fin.count, none);
    for (int i = 0; i < fin.count; ++i) addHinges(fin.leaves[i]);
  }

  // False when a hinge leaves the fin by another edge than its axis, or two
  // hinges along one edge cross: the arcs along an edge must nest, and no ray
  // may start inside an arc.
  bool flat() const {
    if (!sound_) return false;
    for (int e = 0; e < 3; ++e) {
      int open[LeafBand::capacity];
      int depth = 0;
      for (int i = 0; i < fin_.count; ++i) {
        const int p = partner_[e][i];
        if (p == ray && depth > 0) return false;
        if (p < 0) continue;
        if (p > i) {
          open[depth++] = i;
        } else if (depth == 0 || open[--depth] != p) {
          return false;
        }
      }
    }
    return true;
  }

  // The first place the fin can part at, or noLayer: the layers above it go
  // over to sector tip, the rest stay under sector tip-1. Only hinges along
  // the opening edge may join the two parts, and each part must keep the ray
  // to the sector it comes to lie beside.
  int parting() const {
    int lowest = 1;
    int highest = fin_.count - 1;
    int crossing[LeafBand::capacity + 1] = {};  // arcs that a parting at m would tear
    for (int e = 0; e < 3; ++e) {
      for (int i = 0; i < fin_.count; ++i) {
        const int p = partner_[e][i];
        if (p == ray) {
          if (rayTowards_[i] == cornerAfter(fin_.tip, 1)) lowest = std::max(lowest, i + 1);
          else highest = std::min(highest, i);
        } else if (p > i && e != 1) {
          ++crossing[i + 1];
          --crossing[p + 1];
        }
      }
    }
    int torn = 0;
    for (int m = 1; m <= highest; ++m) {
      torn += crossing[m];
      if (m >= lowest && torn == 0) return m;
    }
    return noLayer;
  }

 private:
  int finPlace(int leaf, int place) const {
    const bool under = layer_[leaf] >= s_.height[fin_.tip];
    return under && place == cornerAfter(fin_.tip, -1) ? cornerAfter(fin_.tip, 1) : place;
  }

  int edgeOf(int leaf, int a, int b) const {
    a = finPlace(leaf, a);
    b = finPlace(leaf, b);
    const int tip = fin_.tip;
    const bool hasTip = a == tip || b == tip;
    const bool hasCentre = a == hexagonCentre || b == hexagonCentre;
    if (hasTip && hasCentre) return 0;
    if (hasTip) return 1;
    return 2;
  }

  void addHinges(int leaf) {
    // The hinge to the leaf after; the one from the leaf before only when
    // that leaf lies outside the fin (else it was added from there).
    const int after = leafAfter(band_, leaf);
    const int before = leafBefore(band_, leaf);
    const std::uint8_t* next = band_.next[leaf];
    addHinge(leaf, after, s_.at[leaf][next[0]], s_.at[leaf][next[1]]);
    if (layer_[before] == noLayer) {
      const std::uint8_t* previous = band_.previous[leaf];
      addHinge(leaf, before, s_.at[leaf][previous[0]], s_.at[leaf][previous[1]]);
    }
  }

  void addHinge(int leaf, int other, int a, int b) {
    const int e = edgeOf(leaf, a, b);
    const int i = layer_[leaf];
    const int j = layer_[other];
    if (j == noLayer) {
      if (e != 2) sound_ = false;
      partner_[e][i] = ray;
      rayTowards_[i] = sectorOf(s_, other);
      return;
    }
    partner_[e][i] = j;
    partner_[e][j] = i;
  }

  const LeafBand& band_;
  const FlexState& s_;
  const Fin& fin_;
  int layer_[LeafBand::capacity];
  int partner_[3][LeafBand::capacity];
  int rayTowards_[LeafBand::capacity];
  bool sound_ = true;
};

Fin finAt(const FlexState& s, int tip) {
  Fin fin;
  fin.tip = tip;
  const int left = cornerAfter(tip, -1);
  for (int i = 0; i < s.height[tip]; ++i) fin.leaves[fin.count++] = s.piles[tip][i];
  for (int i = s.height[left] - 1; i >= 0; --i) fin.leaves[fin.count++] = s.piles[left][i];
  return fin;
}

// Where the fin parts, or noLayer when it cannot open.
int partingOf(const LeafBand& band, const FlexState& s, const Fin& fin) {
  const FinHinges hinges(band, s, fin);
  return hinges.flat() ? hinges.parting() : noLayer;
}

// The fin opened: its upper part turned over into sector tip, its lower part
// into sector tip-1. Every vertex at the tip stays; those at the corners
// beside it meet at the new centre; the old centre goes out to the corner of
// the sector the leaf comes to.
void openFin(const Fin& fin, int parting, const FlexState& s, FlexState& out) {
  const int tip = fin.tip;
  const int left = cornerAfter(tip, -1);
  const int right = cornerAfter(tip, 1);
  out.height[tip] = 0;
  out.height[left] = 0;
  for (int i = parting - 1; i >= 0; --i) out.piles[tip][out.height[tip]++] = fin.leaves[i];
  for (int i = parting; i < fin.count; ++i) out.piles[left][out.height[left]++] = fin.leaves[i];
  for (int i = 0; i < fin.count; ++i) {
    const int leaf = fin.leaves[i];
    const int outward = i < parting ? right : left;
    for (int v = 0; v < 3; ++v) {
      const int place = s.at[leaf][v];
      int moved = place;
      if (place == hexagonCentre) moved = outward;
      else if (place == left || place == right) moved = hexagonCentre;
      out.at[leaf][v] = static_cast<std::uint8_t>(moved);
    }
  }
}

}  // namespace

bool pinchFlex(const LeafBand& band, const FlexState& s, int corner, FlexState& out) {
  Fin fins[3];
  int partings[3];
  for (int j = 0; j < 3; ++j) {
    fins[j] = finAt(s, cornerAfter(corner, 2 * j));
    partings[j] = partingOf(band, s, fins[j]);
    if (partings[j] == noLayer) return false;
  }
  FlexState flexed;
  flexed.count = s.count;
  for (int j = 0; j < 3; ++j) openFin(fins[j], partings[j], s, flexed);
  out = flexed;
  return true;
}

void turnOver(FlexState& s, int corner) {
  for (int k = 0; k < s.count; ++k) {
    for (std::uint8_t& place : s.at[k]) {
      if (place != hexagonCentre) place = static_cast<std::uint8_t>(cornerAfter(2 * corner, -place));
    }
  }
  FlexState turned = s;
  for (int sector = 0; sector < hexagonCorners; ++sector) {
    const int to = cornerAfter(2 * corner - 1, -sector);
    turned.height[to] = s.height[sector];
    std::reverse_copy(s.piles[sector], s.piles[sector] + s.height[sector], turned.piles[to]);
  }
  s = turned;
}

bool inversePinchFlex(const LeafBand& band, const FlexState& s, int corner, FlexState& out) {
  FlexState turned = s;
  turnOver(turned, corner);
  if (!pinchFlex(band, turned, corner, out)) return false;
  turnOver(out, corner);
  return true;
}
