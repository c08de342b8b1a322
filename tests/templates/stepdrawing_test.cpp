#include "templates/stepdrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "recordingpages.h"
#include "templatecases.h"
#include "templates/templatepages.h"

namespace {

PileBand bandOf(const std::vector<Pile>& piles) {
  PileBand band;
  band.count = static_cast<int>(piles.size());
  std::copy(piles.begin(), piles.end(), band.piles);
  for (int p = 0; p < band.count; ++p) band.height[p] = 1;
  return band;
}

bool shows(const PileBand& band, int face) {
  return std::any_of(band.piles, band.piles + band.count,
                     [face](const Pile& p) { return p.top == face || p.bottom == face; });
}

// Folds a drawing's piles the way its arrows say, pair by pair from the
// left: each pair must meet on the drawing's number, on the tops where the
// arrow goes over and on the undersides where it goes under.
PileBand foldAsDrawn(const StepPicture& picture, const std::string& what) {
  PileBand band = bandOf(picture.piles);
  int folded = 0;
  for (const PictureFold& fold : picture.folds) {
    const int p = fold.joint - folded;
    const Pile& a = band.piles[p];
    const Pile& b = band.piles[p + 1];
    if (fold.over) {
      EXPECT_TRUE(a.top == picture.face && b.top == picture.face) << what << " joint " << fold.joint;
    } else {
      EXPECT_TRUE(a.bottom == picture.face && b.bottom == picture.face)
          << what << " joint " << fold.joint;
    }
    foldPiles(band, p, picture.face);
    ++folded;
  }
  return band;
}

}  // namespace

// Folding each drawing as its arrows say hides its number and gives the
// piles the next drawing starts from; the last gives the nine piles whose
// pairs meet as the last drawing's arrows say, from the right.
TEST(StepDrawing, ArrowsFoldTheBandAsTheSimulationDoes) {
  for (const bool normalise : {false, true}) {
    for (const MapCase& m : cataloguedMaps(9)) {
      const FoldingTemplate t = makeFoldingTemplate(templateMapOf(m, normalise), {});
      const std::string what = m.identity + (normalise ? " normalised" : "");
      const std::vector<StepPicture> pictures = stepPictures(t.plan, 3);
      ASSERT_EQ(pictures.size(), t.plan.faceOrder.size() + 1) << what;
      std::size_t overs = 0;
      for (std::size_t i = 0; i + 1 < pictures.size(); ++i) {
        const StepPicture& picture = pictures[i];
        ASSERT_EQ(picture.face, t.plan.faceOrder[i]) << what;
        ASSERT_EQ(picture.folds.size(), 3u) << what;
        const PileBand folded = foldAsDrawn(picture, what);
        EXPECT_FALSE(shows(folded, picture.face)) << what;
        const std::vector<Pile> after(folded.piles, folded.piles + folded.count);
        ASSERT_EQ(after, pictures[i + 1].piles) << what << " after " << picture.face;
        for (const PictureFold& fold : picture.folds) overs += fold.over;
      }
      // The simulation's own count of folds over, face by face.
      std::size_t simulatedOvers = 0;
      for (const FoldStep& step : t.plan.steps) simulatedOvers += step.over;
      EXPECT_EQ(overs, simulatedOvers) << what;

      const StepPicture& last = pictures.back();
      EXPECT_TRUE(last.closes);
      ASSERT_EQ(last.piles.size(), 9u) << what;
      EXPECT_EQ(last.face, t.plan.hexagon.hidden) << what;
      // Folded from the right, each pair meets as the piles lie at the start.
      const PileBand band = bandOf(last.piles);
      for (const PictureFold& fold : last.folds) {
        const Pile& a = band.piles[fold.joint];
        const Pile& b = band.piles[fold.joint + 1];
        EXPECT_EQ(fold.over ? a.top : a.bottom, last.face) << what;
        EXPECT_EQ(fold.over ? b.top : b.bottom, last.face) << what;
      }
    }
  }
}

// The drawn arrows are the folds: a solid arc over the row for a fold over,
// a dashed one under it for a fold under, each naming the number that meets.
TEST(StepDrawing, DrawsAnArrowForEachFoldOverOrUnder) {
  StepPicture picture;
  picture.piles = {{0, 4, 1}, {1, 4, 2}, {0, 3, 5}, {1, 2, 5}};
  picture.face = 4;
  picture.folds = {{0, true}, {2, false}};
  picture.caption = "Step 4: fold away 4";
  RecordingPages pages;
  pages.newPage();
  drawStepPicture(picture, pages, {10, 10}, 8);
  const RecordingPages::Page& page = pages.pages[0];
  EXPECT_EQ(page.polygons.size(), 4u);
  double overTop = 1e9, underBottom = 0;
  for (const RecordingPages::Line& line : page.lines) {
    if (line.style == "step-over") overTop = std::min({overTop, line.from.y, line.to.y});
    if (line.style == "step-under") underBottom = std::max({underBottom, line.from.y, line.to.y});
  }
  double rowTop = 1e9, rowBottom = 0;
  for (const RecordingPages::Polygon& polygon : page.polygons) {
    for (const platform::PagePoint& c : polygon.corners) {
      rowTop = std::min(rowTop, c.y);
      rowBottom = std::max(rowBottom, c.y);
    }
  }
  EXPECT_LT(overTop, rowTop);
  EXPECT_GT(underBottom, rowBottom);
  const auto fours = std::count_if(page.texts.begin(), page.texts.end(),
                                   [](const RecordingPages::Text& t) { return t.text == "4"; });
  EXPECT_EQ(fours, 2 + 2);  // on the two piles, and by the two arrows
  EXPECT_LE(overTop, 10 + stepPictureHeight(8));
  EXPECT_GE(overTop, 10);
  EXPECT_LE(underBottom, 10 + stepPictureHeight(8));
}

// The drawings keep the steps' order: where one does not fit, none after
// it is placed, and each area is filled in rows before the next.
TEST(StepDrawing, PlacesTheFirstStepsThatFit) {
  StepPicture small;
  small.piles.assign(9, Pile{0, 1, 2});
  StepPicture wide;
  wide.piles.assign(99, Pile{0, 1, 2});  // too long even at the smallest side
  const double height = stepPictureHeight(9);
  const std::vector<PictureArea> areas{{0, 10, 10, 200, height}, {1, 10, 10, 200, 2 * height + 5}};
  const std::vector<PlacedPicture> placed =
      placeStepPictures({small, small, small, small, small, wide, small}, areas);
  ASSERT_EQ(placed.size(), 5u);
  for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].picture, static_cast<int>(i));
  EXPECT_EQ(placed[0].page, 0);
  EXPECT_EQ(placed[3].page, 0);  // four of 45 mm and their gaps fit across 200 mm
  EXPECT_EQ(placed[4].page, 1);
}

// Every step's drawing finds room in the templates users print most.
TEST(StepDrawing, EveryStepIsDrawnAt40mmOnA4) {
  for (const char* identity : {"#1 (n=3 #1)", "#4 (n=6 #1)", "#50 (n=10 #1)"}) {
    const auto& maps = cataloguedMaps(10);
    const auto m = std::find_if(maps.begin(), maps.end(),
                                [&](const MapCase& c) { return c.identity == identity; });
    ASSERT_NE(m, maps.end());
    const FoldingTemplate t = makeFoldingTemplate(templateMapOf(*m, false), {});
    const StepDrawings drawings = stepDrawingsOf(t);
    EXPECT_EQ(drawings.placed.size(), drawings.pictures.size()) << identity;
  }
}
