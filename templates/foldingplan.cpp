#include "templates/foldingplan.h"

#include <cstdint>
#include <unordered_set>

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
  FoldingPlan plan;
  const int count = 3 * n;
  for (int cut = 0; cut < count && !plan.found; ++cut) {
    plan.band = cutBand(complete, n, cut);
    plan.faceOrder.clear();
    plan.steps.clear();
    plan.found = foldHighestFirst(plan, pilesOf(plan.band), n);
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
