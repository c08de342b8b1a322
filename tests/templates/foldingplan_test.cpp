#include "templates/foldingplan.h"

#include <gtest/gtest.h>

#include <map>

#include "strips/normalisation.h"
#include "strips/stripfaces.h"
#include "templatecases.h"

namespace {

StripFaces completeOf(const MapCase& m, bool normalise) {
  StripFaces s{};
  EXPECT_TRUE(buildStripFaces(m.code, m.order, s));
  if (normalise) normaliseStrip(s, m.order);
  completeStrip(s, m.order);
  return s;
}

// What a plan must be, whatever the map: every face from 4 up folds away in
// three pairs, and the nine piles left fold into a hexagon of faces 1 to 3.
void expectSoundPlan(const FoldingPlan& plan, const MapCase& m) {
  ASSERT_TRUE(plan.found) << m.identity;
  std::map<int, int> pairs;
  for (const FoldStep& step : plan.steps) ++pairs[step.face];
  ASSERT_EQ(static_cast<int>(pairs.size()), m.order - 3) << m.identity;
  for (const auto& [face, count] : pairs) ASSERT_EQ(count, 3) << m.identity << " face " << face;
  // Replayed on the band as printed, the steps end in the order-3 band.
  PileBand piles = pilesOf(plan.band);
  for (const FoldStep& step : plan.steps) {
    ASSERT_EQ(touchingFace(piles, step.position), step.face) << m.identity;
    foldPiles(piles, step.position, step.face);
  }
  ASSERT_TRUE(isOrder3Band(piles)) << m.identity;
  const Hexagon& h = plan.hexagon;
  ASSERT_EQ(h.hidden + h.top + h.bottom, 6) << m.identity;
  // Tab A, on the first triangle, is glued onto a face in reach: the last
  // triangle lies on the outside of its pile, and the tab goes onto the
  // face there, the hidden one, never onto one folded away inside.
  ASSERT_EQ(h.layersOverLast, 0) << m.identity;
  ASSERT_EQ(h.tabFace, h.hidden) << m.identity;
}

}  // namespace

// Every strip, normalised or not, folds highest face first, from a cut
// where the band's last triangle ends on the outside of its pile.
TEST(FoldingPlan, EveryCataloguedMapToOrder12Folds) {
  for (const MapCase& m : cataloguedMaps(12)) {
    for (const bool normalise : {false, true}) {
      const FoldingPlan plan = planFolding(completeOf(m, normalise), m.order);
      expectSoundPlan(plan, m);
      ASSERT_TRUE(plan.highestFirst) << m.identity;
    }
  }
}

TEST(FoldingPlan, SampledMapsOfOrders18To21Fold) {
  for (int n = 18; n <= 21; ++n) {
    for (const MapCase& m : sampledMaps(n, 100, n)) {
      for (const bool normalise : {false, true}) {
        expectSoundPlan(planFolding(completeOf(m, normalise), m.order), m);
      }
    }
  }
}
