#include "flexing/foldedhexagon.h"

#include <algorithm>
#include <vector>

namespace {

class BandFolding {
 public:
  explicit BandFolding(const LeafBand& band) : band_(band) {
    for (int k = 0; k < band.count; ++k) {
      std::copy(band.printed[k], band.printed[k] + 3, at_[k]);
      piles_.push_back({k});
    }
  }

  int pileCount() const { return static_cast<int>(piles_.size()); }

  // Folds pile p+1 onto pile p where their touching faces show `face`:
  // everything after pile p turns over across the edge the two share.
  bool fold(int p, int face) {
    if (p < 0 || p + 1 >= pileCount()) return false;
    const bool topsMeet = top(p) == face && top(p + 1) == face;
    if (!topsMeet && !(bottom(p) == face && bottom(p + 1) == face)) return false;
    LatticePoint edge[2];
    if (!sharedEdge(piles_[p].front(), piles_[p + 1].front(), edge)) return false;
    for (int q = p + 1; q < pileCount(); ++q) {
      for (int leaf : piles_[q]) {
        for (LatticePoint& v : at_[leaf]) v = reflectAcross(v, edge[0], edge[1]);
      }
      // Turned over, a pile's bottom leaf comes on top.
      if (q > p + 1) std::reverse(piles_[q].begin(), piles_[q].end());
    }
    std::vector<int> turned(piles_[p + 1].rbegin(), piles_[p + 1].rend());
    std::vector<int>& below = piles_[p];
    if (topsMeet) {
      turned.insert(turned.end(), below.begin(), below.end());
      below = std::move(turned);
    } else {
      below.insert(below.end(), turned.begin(), turned.end());
    }
    piles_.erase(piles_.begin() + p + 1);
    return true;
  }

  // The band's two ends lie on each other: the last pile goes on the first
  // where their touching faces show `face`, joined by the glued tab.
  bool close(int face) {
    std::vector<int>& first = piles_.front();
    std::vector<int>& last = piles_.back();
    if (!sameTriangle(first.front(), last.front())) return false;
    if (top(0) == face && bottom(pileCount() - 1) == face) {
      last.insert(last.end(), first.begin(), first.end());
      first = std::move(last);
    } else if (bottom(0) == face && top(pileCount() - 1) == face) {
      first.insert(first.end(), last.begin(), last.end());
    } else {
      return false;
    }
    piles_.pop_back();
    return true;
  }

  // Six piles round one point, laid into the hexagon's sectors.
  bool intoHexagon(FlexState& s) const {
    if (pileCount() != hexagonCorners) return false;
    LatticePoint centre;
    if (!commonVertex(centre)) return false;
    s.count = band_.count;
    std::fill(s.height, s.height + hexagonCorners, 0);
    for (int k = 0; k < band_.count; ++k) {
      for (int i = 0; i < 3; ++i) {
        const int place = placeOf(at_[k][i], centre);
        if (place < 0) return false;
        s.at[k][i] = static_cast<std::uint8_t>(place);
      }
    }
    for (const std::vector<int>& pile : piles_) {
      const int sector = sectorOf(s, pile.front());
      if (s.height[sector] != 0) return false;
      for (int leaf : pile) {
        if (sectorOf(s, leaf) != sector) return false;
        s.piles[sector][s.height[sector]++] = static_cast<std::uint8_t>(leaf);
      }
    }
    return true;
  }

 private:
  bool up(int leaf) const { return turnOf(at_[leaf][0], at_[leaf][1], at_[leaf][2]) > 0; }
  int top(int p) const {
    const int leaf = piles_[p].front();
    return up(leaf) ? band_.front[leaf] : band_.back[leaf];
  }
  int bottom(int p) const {
    const int leaf = piles_[p].back();
    return up(leaf) ? band_.back[leaf] : band_.front[leaf];
  }

  bool has(int leaf, LatticePoint p) const {
    return std::find(at_[leaf], at_[leaf] + 3, p) != at_[leaf] + 3;
  }

  bool sharedEdge(int a, int b, LatticePoint (&edge)[2]) const {
    int found = 0;
    for (const LatticePoint& p : at_[a]) {
      if (has(b, p)) {
        if (found == 2) return false;
        edge[found++] = p;
      }
    }
    return found == 2;
  }

  bool sameTriangle(int a, int b) const {
    return std::all_of(at_[a], at_[a] + 3, [&](LatticePoint p) { return has(b, p); });
  }

  bool commonVertex(LatticePoint& centre) const {
    for (const LatticePoint& p : at_[piles_.front().front()]) {
      if (std::all_of(piles_.begin(), piles_.end(),
                      [&](const std::vector<int>& pile) { return has(pile.front(), p); })) {
        centre = p;
        return true;
      }
    }
    return false;
  }

  static int placeOf(LatticePoint p, LatticePoint centre) {
    if (p == centre) return hexagonCentre;
    for (int j = 0; j < hexagonCorners; ++j) {
      if (p - centre == unitSteps[j]) return j;
    }
    return -1;
  }

  const LeafBand& band_;
  LatticePoint at_[LeafBand::capacity][3];
  std::vector<std::vector<int>> piles_;  // along the band, each top first
};

}  // namespace

bool foldByPlan(const LeafBand& band, const FoldingPlan& plan, FlexState& start) {
  if (!plan.found) return false;
  BandFolding folding(band);
  for (const FoldStep& step : plan.steps) {
    if (!folding.fold(step.position, step.face)) return false;
  }
  // Nine piles of faces 1 to 3: the pairs at the fourth and seventh joint fold
  // where the hidden face touches, and the ends then meet.
  const int hidden = plan.hexagon.hidden;
  if (folding.pileCount() != 9 || !folding.fold(5, hidden) || !folding.fold(2, hidden) ||
      !folding.close(hidden)) {
    return false;
  }
  if (!folding.intoHexagon(start)) return false;
  turnInPlane(start, -sectorOf(start, 0));
  // The glued joint must join the ends where they lie.
  const HingePlace joint = hingePlace(band, start, band.count - 1);
  for (int i = 0; i < 2; ++i) {
    if (joint.ends[i] != start.at[0][band.previous[0][i]]) return false;
  }
  return true;
}
