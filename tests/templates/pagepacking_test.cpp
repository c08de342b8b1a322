/*
 * Hands packPages lists of items, each with one or more allowed sizes, and checks the page, the
 * position and the index of the chosen size that come back for each item in the order given. The
 * cases go from plain boxes through random ones to shapes with outlines.
 */
#include "templates/pagepacking.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Width, height, the strip kept free at the top of the first page, and the gap between items.
const PackPages a4{190, 277, 0, 4};

PackItem item(double width, double height) { return {{{width, height}}}; }

}  // namespace

TEST(PagePacking, FillsAPageBeforeTakingAnother) {
  int pages = 0;
  const std::vector<PackPlace> places = packPages(
      {item(90, 130), item(90, 130), item(90, 130), item(90, 130), item(90, 130)}, a4, pages);
  // Two by two fit on a page, 90 + 4 + 90 = 184 wide and 130 + 4 + 130 = 264 high; the fifth needs
  // another.
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(
      std::count_if(places.begin(), places.end(), [](const PackPlace& p) { return p.page == 0; }),
      4);
}

TEST(PagePacking, TurnsAnItemThatOnlyFitsTurned) {
  int pages = 0;
  const std::vector<PackPlace> places = packPages({{{{250, 40}, {40, 250}}}}, a4, pages);
  EXPECT_EQ(pages, 1);
  // The first size is wider than the page's 190, so the second, at index 1, must be taken.
  EXPECT_EQ(places[0].size, 1);
}

TEST(PagePacking, KeepsTheTopOfTheFirstPageFree) {
  int pages = 0;
  const PackPages withRecipe{190, 277, 60, 4};
  const std::vector<PackPlace> places =
      packPages({item(100, 100), item(150, 250)}, withRecipe, pages);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(places[0].page, 0);
  EXPECT_GE(places[0].y, 60);
  // Below the free strip it would reach 60 + 250 = 310, past the page's 277.
  EXPECT_EQ(places[1].page, 1);
}

TEST(PagePacking, LeavesOutWhatFitsNoPage) {
  int pages = 0;
  const std::vector<PackPlace> places = packPages({item(200, 100), item(50, 50)}, a4, pages);
  // An item 200 wide gets page -1, and the rest are still placed.
  EXPECT_EQ(places[0].page, -1);
  EXPECT_EQ(places[1].page, 0);
  EXPECT_EQ(pages, 1);
}

// Random rectangles: none overlaps another on its page or leaves the page,
// and each keeps the gap to its neighbours.
TEST(PagePacking, PlacesNeverOverlap) {
  std::mt19937 random(7);
  // Sides stay below 180, so every rectangle fits a page either way round and none may come back
  // with page -1.
  std::uniform_real_distribution<double> side(5, 180);
  for (int round = 0; round < 50; ++round) {
    std::vector<PackItem> items;
    for (int i = 0; i < 12; ++i) {
      const double w = side(random);
      const double h = side(random);
      items.push_back({{{w, h}, {h, w}}});
    }
    int pages = 0;
    const std::vector<PackPlace> places = packPages(items, a4, pages);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const PackPlace& p = places[i];
      const PackSize& s = items[i].sizes[p.size];
      ASSERT_GE(p.page, 0);
      ASSERT_LT(p.page, pages);
      ASSERT_GE(p.x, 0);
      ASSERT_GE(p.y, 0);
      ASSERT_LE(p.x + s.width, a4.width + 1e-9);
      ASSERT_LE(p.y + s.height, a4.height + 1e-9);
      for (std::size_t j = 0; j < i; ++j) {
        const PackPlace& q = places[j];
        const PackSize& t = items[j].sizes[q.size];
        if (q.page != p.page) continue;
        // A full gap along one axis, on either side, is enough. The 1e-9 absorbs rounding.
        const bool apart =
            p.x + s.width + a4.gap <= q.x + 1e-9 || q.x + t.width + a4.gap <= p.x + 1e-9 ||
            p.y + s.height + a4.gap <= q.y + 1e-9 || q.y + t.height + a4.gap <= p.y + 1e-9;
        ASSERT_TRUE(apart) << "round " << round << ": items " << i << " and " << j;
      }
    }
  }
}

// Two triangles whose boxes overlap nest on one page by their outlines,
// each in the corner the other leaves free; as boxes they would take two.
TEST(PagePacking, NestsShapesByTheirOutlines) {
  const PackPages square{110, 110, 0, 4};
  const PackSize topLeft{100, 100, {{{0, 0}, {100, 0}, {0, 100}}}};
  const PackSize bottomRight{100, 100, {{{100, 0}, {100, 100}, {0, 100}}}};
  int pages = 0;
  const std::vector<PackPlace> places =
      packPages({{{topLeft}}, {{bottomRight}}}, square, pages);
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(places[0].page, 0);
  EXPECT_EQ(places[1].page, 0);
  // At one position the slanted edges would coincide. Moving along one axis alone, a gap of 4
  // takes 4 * sqrt(2), about 5.66, which the 10 to spare allows.
  EXPECT_GE(std::max(places[1].x, places[1].y), 5);
  int boxPages = 0;
  // Without outlines the same sizes count as full boxes, and two of 100 do not fit in 110.
  packPages({{{{100, 100, {}}}}, {{{100, 100, {}}}}}, square, boxPages);
  EXPECT_EQ(boxPages, 2);
}
