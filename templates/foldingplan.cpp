#include "templates/foldingplan.h"

#include <cstdint>
#include <unordered_set>
#include <utility>

namespace {

// Ends the plan once no face above 3 shows: the nine piles left must be the
// order-3 band and fold into its hexagon.
bool finish(FoldingPlan& plan, const PileBand& piles) {
  if (!isOrder3Band(piles)) return false;
  return foldIntoHexagon(piles, plan.band, plan.hexagon);
}

bool foldHighestFirst(FoldingPlan& plan, PileBand piles, int n) {
  for (int face = n; face >= 4; --face) {
    if (!foldAway(piles, face, plan.steps)) return false;
    plan.faceOrder.push_back(face);
  }
  return finish(plan, piles);
}

// Tries every order of folding whole faces away, highest first. Folds of
// different faces commute, so the piles depend only on which faces are
// folded: a set of folded faces that failed once is not tried again.
class FaceOrderSearch {
 public:
  FaceOrderSearch(FoldingPlan& plan, int n) : plan_(plan), n_(n) {}

  bool run(const PileBand& piles, std::uint32_t folded) {
    if (folded == allFolded()) return finish(plan_, piles);
    if (!failed_.insert(folded).second) return false;
    for (int face = n_; face >= 4; --face) {
      if ((folded >> face & 1) != 0) continue;
      PileBand next = piles;
      const std::size_t stepsBefore = plan_.steps.size();
      if (foldAway(next, face, plan_.steps)) {
        plan_.faceOrder.push_back(face);
        if (run(next, folded | 1u << face)) return true;
        plan_.faceOrder.pop_back();
      }
      plan_.steps.resize(stepsBefore);
    }
    return false;
  }

 private:
  std::uint32_t allFolded() const {
    std::uint32_t all = 0;
    for (int face = 4; face <= n_; ++face) all |= 1u << face;
    return all;
  }

  FoldingPlan& plan_;
  int n_;
  std::unordered_set<std::uint32_t> failed_;
};

}  // namespace

FoldingPlan planFolding(const StripFaces& complete, int n) {
  // Of the cuts that fold highest first, one where the band's last triangle
  // lies on the outside of its pile as the band closes, so that tab A is
  // glued onto a face in reach, not one folded away inside; of those, the
  // one with the fewest layers over the first triangle, which the tab has
  // to go round; the band as drawn among equals.
  FoldingPlan plan;
  const auto reach = [](const Hexagon& h) {
    return std::pair{h.layersOverLast, h.layersBetween()};
  };
  const int count = 3 * n;
  for (int cut = 0; cut < count; ++cut) {
    FoldingPlan tried;
    tried.band = cutBand(complete, n, cut);
    tried.found = foldHighestFirst(tried, pilesOf(tried.band), n);
    if (!tried.found) continue;
    if (!plan.found || reach(tried.hexagon) < reach(plan.hexagon)) {
      plan = std::move(tried);
      if (plan.hexagon.layersBetween() == 0) break;
    }
  }
  plan.highestFirst = plan.found;
  for (int cut = 0; cut < count && !plan.found; ++cut) {
    plan.band = cutBand(complete, n, cut);
    plan.faceOrder.clear();
    plan.steps.clear();
    FaceOrderSearch search(plan, n);
    plan.found = search.run(pilesOf(plan.band), 0);
  }
  if (!plan.found) plan.band = cutBand(complete, n, 0);
  return plan;
}
