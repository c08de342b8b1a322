#include "templates/foldingsimulation.h"

#include <gtest/gtest.h>

#include "strips/stripfaces.h"

namespace {

PileBand bandOf(std::initializer_list<Pile> piles, bool twisted = false) {
  PileBand band;
  for (const Pile& p : piles) band.piles[band.count++] = p;
  band.twisted = twisted;
  return band;
}

TemplateBand printedBand(MapCode code, int n) {
  StripFaces s{};
  EXPECT_TRUE(buildStripFaces(code, n, s));
  completeStrip(s, n);
  return cutBand(s, n, 0);
}

}  // namespace

// Two piles fold where the faces that meet carry one number and the band
// turns opposite ways at them; the new pile shows the two other faces, and
// the pile after it comes along turned over.
TEST(FoldingSimulation, FoldsNeighboursWhoseTouchingFacesMatch) {
  const struct {
    Pile a, b;
    int face;
    Pile folded;
  } cases[] = {
      {{0, 4, 1}, {1, 4, 2}, 4, {1, 2, 1}},  // tops meet: b comes over a
      {{1, 3, 5}, {0, 2, 5}, 5, {0, 3, 2}},  // undersides meet: b goes under a
      {{0, 4, 1}, {0, 4, 2}, 0, {}},         // the same turn: the band would fold back on itself
      {{0, 1, 2}, {1, 3, 4}, 0, {}},
  };
  for (const auto& c : cases) {
    PileBand band = bandOf({c.a, c.b, {1, 6, 7}});
    ASSERT_EQ(touchingFace(band, 0), c.face);
    if (c.face == 0) continue;
    foldPiles(band, 0, c.face);
    ASSERT_EQ(band.count, 2);
    EXPECT_EQ(band.piles[0], c.folded);
    EXPECT_EQ(band.piles[1], (Pile{0, 7, 6}));
    EXPECT_TRUE(band.twisted);
  }
}

TEST(FoldingSimulation, TheClosingJointTurnsTheFirstPileOverOnATwistedBand) {
  PileBand band = bandOf({{1, 1, 2}, {0, 3, 4}}, true);
  moveFirstToEnd(band);
  EXPECT_EQ(band.piles[0], (Pile{0, 3, 4}));
  EXPECT_EQ(band.piles[1], (Pile{0, 2, 1}));
}

// The order-3 band is the trihexaflexagon's strip: folding away 1 where the
// band closes leaves 2 on one side of the hexagon and 3 on the other, and the
// closing tab goes on the face 1 of the last triangle.
TEST(FoldingSimulation, TheOrder3BandFoldsIntoTheTrihexaflexagon) {
  const TemplateBand printed = printedBand(0, 3);
  const PileBand band = pilesOf(printed);
  ASSERT_TRUE(isOrder3Band(band));
  Hexagon hexagon;
  ASSERT_TRUE(foldIntoHexagon(band, printed, hexagon));
  EXPECT_EQ(hexagon.hidden, 1);
  EXPECT_EQ(hexagon.top, 2);
  EXPECT_EQ(hexagon.bottom, 3);
  EXPECT_EQ(hexagon.tabFace, 1);
}

// Folding face 4 away undoes the split that made it, on each third.
TEST(FoldingSimulation, FoldingAwayTheHighestFaceUndoesItsSplit) {
  const TemplateBand printed = printedBand(044, 4);
  PileBand band = pilesOf(printed);
  ASSERT_FALSE(isOrder3Band(band));
  std::vector<FoldStep> steps;
  ASSERT_TRUE(foldAway(band, 4, steps));
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_EQ(band.count, 9);
  EXPECT_TRUE(isOrder3Band(band));
  // The last printed triangle lies in the last pile, turned over with the
  // folds before it.
  EXPECT_EQ(band.pileOf[11], 8);
  EXPECT_TRUE(band.turned[11]);
}

TEST(FoldingSimulation, FaceFoldedAwayOnlyInPartStillShows) {
  PileBand band = bandOf({{0, 4, 1}, {1, 4, 2}, {0, 3, 4}});
  std::vector<FoldStep> steps;
  EXPECT_FALSE(foldAway(band, 4, steps));
  EXPECT_EQ(steps.size(), 1u);
}
