#include "flatstate.h"

#include <algorithm>
#include <vector>

namespace {

struct Hinge {
  int edge;        // 0 to 2: the edge of the pile, by the place it does not touch
  int layer;       // in this pile
  int otherLayer;  // in this pile for a fold, else -1
};

// Where a leaf lies in its pile, or -1 when it is not in the pile of its sector.
int layerOf(const FlexState& s, int sector, int leaf) {
  for (int i = 0; i < s.height[sector]; ++i) {
    if (s.piles[sector][i] == leaf) return i;
  }
  return -1;
}

// The pile's edges: 0 the outer edge, 1 the line to corner `sector`, 2 the
// line to the corner after it.
int edgeOf(int sector, int a, int b) {
  if (a != hexagonCentre && b != hexagonCentre) return 0;
  const int corner = a == hexagonCentre ? b : a;
  return corner == sector ? 1 : 2;
}

bool inside(int layer, int from, int to) {
  return std::min(from, to) < layer && layer < std::max(from, to);
}

}  // namespace

std::string flatFoldingFault(const LeafBand& band, const FlexState& s) {
  const int n = s.count;
  std::vector<int> layer(static_cast<std::size_t>(n));
  int listed = 0;
  for (int k = 0; k < n; ++k) {
    const int sector = sectorOf(s, k);
    std::vector<int> places(s.at[k], s.at[k] + 3);
    std::sort(places.begin(), places.end());
    std::vector<int> wanted = {sector, cornerAfter(sector, 1), hexagonCentre};
    std::sort(wanted.begin(), wanted.end());
    if (places != wanted) return "leaf " + std::to_string(k) + " is not on a sector";
    layer[k] = layerOf(s, sector, k);
    if (layer[k] < 0) return "leaf " + std::to_string(k) + " is not in its pile";
  }
  for (int sector = 0; sector < hexagonCorners; ++sector) listed += s.height[sector];
  if (listed != n) return "a leaf is in two piles";

  std::vector<std::vector<Hinge>> hinges(hexagonCorners);
  // Open hinges across the line to each corner: (layer in the sector before,
  // layer in the sector after).
  std::vector<std::vector<std::pair<int, int>>> open(hexagonCorners);
  for (int k = 0; k < n; ++k) {
    const int j = leafAfter(band, k);
    int ends[2];
    for (int i = 0; i < 2; ++i) {
      ends[i] = s.at[k][band.next[k][i]];
      if (s.at[j][band.previous[j][i]] != ends[i]) return "hinge " + std::to_string(k) + " torn";
    }
    const int sk = sectorOf(s, k);
    const int sj = sectorOf(s, j);
    if (sk == sj) {
      hinges[sk].push_back({edgeOf(sk, ends[0], ends[1]), layer[k], layer[j]});
      continue;
    }
    const int line = sj == cornerAfter(sk, 1) ? sj : sk;
    if (!(sj == cornerAfter(sk, 1) || sk == cornerAfter(sj, 1)) ||
        edgeOf(sk, ends[0], ends[1]) == 0 || (ends[0] != line && ends[1] != line)) {
      return "hinge " + std::to_string(k) + " spans no line between sectors";
    }
    hinges[sk].push_back({edgeOf(sk, ends[0], ends[1]), layer[k], -1});
    hinges[sj].push_back({edgeOf(sj, ends[0], ends[1]), layer[j], -1});
    const bool forward = line == sj;
    open[line].push_back(forward ? std::pair{layer[k], layer[j]} : std::pair{layer[j], layer[k]});
  }
  for (int sector = 0; sector < hexagonCorners; ++sector) {
    for (const Hinge& a : hinges[sector]) {
      if (a.otherLayer < 0) continue;
      for (const Hinge& b : hinges[sector]) {
        if (&a == &b || a.edge != b.edge) continue;
        const bool crossing = b.otherLayer < 0 ? inside(b.layer, a.layer, a.otherLayer)
                                               : inside(b.layer, a.layer, a.otherLayer) !=
                                                     inside(b.otherLayer, a.layer, a.otherLayer);
        if (crossing) return "hinges cross in sector " + std::to_string(sector);
      }
    }
    std::sort(open[sector].begin(), open[sector].end());
    for (std::size_t i = 1; i < open[sector].size(); ++i) {
      if (open[sector][i].second < open[sector][i - 1].second) {
        return "open hinges cross at corner " + std::to_string(sector);
      }
    }
  }
  for (int sector = 0; sector < hexagonCorners; ++sector) {
    if (topFace(band, s, sector) != topFace(band, s, 0) ||
        bottomFace(band, s, sector) != bottomFace(band, s, 0)) {
      return "more than one face shows on a side";
    }
  }
  return {};
}
