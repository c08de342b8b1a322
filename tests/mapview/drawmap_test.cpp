#include "mapview/drawmap.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "catalogue/catalogue.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "mapviewtest.h"

namespace {

using platform::clBlack;
using platform::clRed;
using platform::clWhite;

class DrawMap : public MapViewTest {
 protected:
  void SetUp() override {
    MapViewTest::SetUp();
    generate(9);
  }
  platform::Color at(int x, int y) const { return canvas->pixel(x, y); }
};

TEST_F(DrawMap, TriangleOfOrderThreeFillsTheCellFromItsTopLeftCorner) {
  struct Case {
    int left, right, top, bottom;
    Point origin, entry2, entry1;
    Point emptyPixel;  // room the scale leaves over, right of or below the triangle
  };
  const Case cases[] = {
      {10, 90, 10, 90, {37, 10}, {63, 56}, {10, 56}, {80, 30}},
      {10, 190, 10, 90, {56, 10}, {102, 90}, {10, 90}, {150, 50}},
      {10, 60, 10, 190, {27, 10}, {43, 39}, {10, 39}, {30, 120}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.right);
    canvas->brush.color = clWhite;
    canvas->fillRect({0, 0, 300, 300});
    recorder->calls.clear();
    draw(1, c.left, c.right, c.top, c.bottom);

    EXPECT_EQ(points("moveTo").front(), c.origin);
    EXPECT_EQ(points("lineTo"), (std::vector<Point>{c.entry2, c.entry1, c.origin}));
    for (const auto& line : recorder->only("lineTo")) {
      EXPECT_EQ(line.pen.color, clBlack);
      EXPECT_EQ(line.pen.width, 3);
    }
    // The colour is read halfway along each segment before it is drawn.
    const auto mid = [](Point a, Point b) {
      return Point{(a.first + b.first) / 2, (a.second + b.second) / 2};
    };
    EXPECT_EQ(points("pixel"), (std::vector<Point>{mid(c.origin, c.entry2), mid(c.entry2, c.entry1),
                                                   mid(c.entry1, c.origin)}));
    // White nodes at both zero-bit points, then the red start marker.
    EXPECT_EQ(ellipseCentres(), (std::vector<Point>{c.entry2, c.entry1, c.origin}));
    const auto ellipses = recorder->only("ellipse");
    EXPECT_EQ(ellipses[0].args, (std::vector<int>{c.entry2.first - 4, c.entry2.second - 4,
                                                  c.entry2.first + 4, c.entry2.second + 4}));
    EXPECT_EQ(ellipses[1].brush.color, clWhite);
    EXPECT_EQ(ellipses[2].brush.color, clRed);
    EXPECT_EQ(ellipses[2].pen.color, clBlack);

    // On the image: black sides, white inside and beside, red start, white node centres.
    for (const Point& p : points("pixel")) EXPECT_EQ(at(p.first, p.second), clBlack);
    const Point centre{(c.origin.first + c.entry2.first + c.entry1.first) / 3,
                       (c.origin.second + c.entry2.second + c.entry1.second) / 3};
    EXPECT_EQ(at(centre.first, centre.second), clWhite);
    EXPECT_EQ(at(c.emptyPixel.first, c.emptyPixel.second), clWhite);
    EXPECT_EQ(at(c.origin.first, c.origin.second), clRed);
    EXPECT_EQ(at(c.entry1.first, c.entry1.second), clWhite);
  }
}

TEST_F(DrawMap, OrderFourWalkTouchesOnePointTwiceWithoutRepeatingASegment) {
  draw(2, 10, 90, 10, 90);
  EXPECT_EQ(points("lineTo"),
            (std::vector<Point>{{50, 45}, {90, 45}, {70, 79}, {50, 45}, {10, 45}, {30, 10}}));
  for (const auto& line : recorder->only("lineTo")) EXPECT_EQ(line.pen.color, clBlack);
  // Nodes at entries 4, 3 and 1, where the bits are 0.
  EXPECT_EQ(ellipseCentres(), (std::vector<Point>{{90, 45}, {70, 79}, {10, 45}, {30, 10}}));
}

TEST_F(DrawMap, SecondPassAlongASegmentIsLightBlue) {
  // The first map of order 9 walks each side of the triangle at its start twice.
  const int index = programCatalogue().orderLast[8] + 1;
  ASSERT_EQ(index, 23);
  draw(index, 10, 500, 10, 500);
  const Point start = points("moveTo").front();
  Point previous = start;
  std::vector<std::pair<Point, Point>> blue;
  for (const auto& line : recorder->only("lineTo")) {
    const Point p{line.args[0], line.args[1]};
    if (line.pen.color == platform::clLightBlue) {
      blue.emplace_back(previous, p);
    } else {
      EXPECT_EQ(line.pen.color, clBlack);
    }
    previous = p;
  }
  ASSERT_EQ(blue.size(), 3u);
  int touchingStart = 0;
  for (const auto& [a, b] : blue) {
    EXPECT_EQ(at((a.first + b.first) / 2, (a.second + b.second) / 2), platform::clLightBlue);
    touchingStart += (a == start) + (b == start);
  }
  EXPECT_EQ(touchingStart, 2);  // two sides of the triangle meet at the start
}

TEST_F(DrawMap, CaptionNamesTheMapOnlyWhenOneIsViewed) {
  EXPECT_EQ(draw(2, 10, 90, 10, 90).caption, "#2 (n=4 #1): 44");
  EXPECT_EQ(draw(23, 10, 90, 10, 90).caption, "#23 (n=9 #1): 7712524");
  EXPECT_EQ(fmain->caption(), "Quorvane");  // the caller shows it

  fparameters->torder.setText("9");
  fparameters->tnumber.setText("1");
  run([] { fparameters->Button1.click(); });
  EXPECT_EQ(fmain->caption(), "#23 (n=9 #1): 7712524");
  fparameters->tnumber.setText("2");
  run([] { fparameters->Button1.click(); });
  EXPECT_EQ(fmain->caption(), "Order 9: #1 - #2");
}

TEST_F(DrawMap, WithoutNodesOnlyTheStartMarkerIsCircled) {
  fparameters->snodes.setChecked(false);
  draw(2, 10, 90, 10, 90);
  EXPECT_EQ(ellipseCentres(), (std::vector<Point>{{30, 10}}));
  EXPECT_EQ(recorder->only("lineTo").size(), 6u);
}

TEST_F(DrawMap, DegenerateCellsStayHarmless) {
  // No room at all: every point falls on the cell's top-left pixel.
  draw(12, 40, 40, 50, 50);
  for (const Point& p : points("lineTo")) EXPECT_EQ(p, (Point{40, 50}));
  EXPECT_FALSE(points("lineTo").empty());

  // A cell turned inside out by a tiny window gets nothing drawn.
  for (const auto& cell : {std::vector<int>{30, 10, 10, 90}, std::vector<int>{10, 90, 30, 10}}) {
    recorder->calls.clear();
    draw(12, cell[0], cell[1], cell[2], cell[3]);
    EXPECT_TRUE(recorder->calls.empty());
  }

  // An absurdly large cell keeps its coordinates within range.
  recorder->calls.clear();
  fparameters->sfaces.setChecked(true);
  draw(12, -2000000000, 2000000000, -2000000000, 2000000000);
  EXPECT_FALSE(recorder->calls.empty());
  for (const auto& call : recorder->calls) {
    for (int v : call.args) EXPECT_LE(std::abs(static_cast<long long>(v)), 1 << 30);
  }
}

TEST_F(DrawMap, NothingIsDrawnWithoutACanvas) {
  EXPECT_EQ(drawOn(nullptr, 2, 10, 90, 10, 90).caption, "#2 (n=4 #1): 44");
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
