// Where a strip's triangles lie, how the strip is fitted into a cell and
// how its coordinates become pixels.
#include "strips/stripgeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/pixel.h"
#include "stripcases.h"

TEST(StripGeometry, LaysOutAndFitsTheOrder3Strip) {
  StripFaces s = stripOf({1, 0, 1}, {1, 2, 2}, {3, 3, 1});
  StripLayout layout;
  layOutStrip(s.strip, 3, layout);
  const double r3 = std::sqrt(3.0);
  // Three triangles span four half sides of √3/2, since neighbours overlap by half a side.
  EXPECT_NEAR(layout.xmin, -r3 / 2, 1e-12);
  EXPECT_NEAR(layout.xmax, 3 * r3 / 2, 1e-12);
  EXPECT_NEAR(layout.ymin, -1, 1e-12);
  EXPECT_NEAR(layout.ymax, 0.5, 1e-12);

  // The width limits the scale: 1028 pixels over 2√3 units give 296.758, while 722 over a height
  // of 1.5 would allow about 481. sy is negative because pixel rows grow downwards. The top edge y
  // = 0.5 lands on row 10, so a centre at y = 0 falls at 10 + 148.379, pixel 158.
  const StripPlacement front = placeStrip(layout, false, 10, 1038, 10, 732);
  EXPECT_NEAR(front.sx, 296.758, 1e-3);
  EXPECT_NEAR(front.sy, -296.758, 1e-3);
  // The back mirrors x only, so the front and back columns of a triangle add up to 10 + 1038.
  const StripPlacement back = placeStrip(layout, true, 10, 1038, 10, 732);
  const PixelPoint frontCentres[] = {{267, 158}, {524, 307}, {781, 158}};
  const PixelPoint backCentres[] = {{781, 158}, {524, 307}, {267, 158}};
  for (int k = 0; k < 3; ++k) {
    const PixelPoint f = pixelOf(front, layout.x[k], layout.y[k]);
    const PixelPoint b = pixelOf(back, layout.x[k], layout.y[k]);
    EXPECT_EQ(f.x, frontCentres[k].x);
    EXPECT_EQ(f.y, frontCentres[k].y);
    EXPECT_EQ(b.x, backCentres[k].x);
    EXPECT_EQ(b.y, backCentres[k].y);
  }

  // The complete strip of an odd order turns its middle third over: a straight band.
  const int count = completeStrip(s, 3);
  EXPECT_EQ(count, 9);
  // In the middle third the digits 1 0 1 become 0 1 0 and the two face rows change places, so the
  // lower 3 3 1 moves up.
  EXPECT_EQ(itemsOf(s.strip, 9), (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(itemsOf(s.upperFaces, 9), (std::vector<int>{1, 2, 2, 3, 3, 1, 1, 2, 2}));
  EXPECT_EQ(itemsOf(s.lowerFaces, 9), (std::vector<int>{3, 3, 1, 1, 2, 2, 3, 3, 1}));
  layOutStrip(s.strip, count, layout);
  EXPECT_NEAR(layout.xmax, 9 * r3 / 2, 1e-12);
  EXPECT_NEAR(layout.ymin, -1, 1e-12);
  EXPECT_NEAR(layout.ymax, 0.5, 1e-12);
  EXPECT_NEAR(placeStrip(layout, false, 10, 1038, 10, 732).sx, 118.703, 1e-3);
}

TEST(StripGeometry, CompleteStripOfAnEvenOrderRepeatsTheThird) {
  StripFaces s = stripOf({1, 1, 0, 0}, {1, 2, 3, 1}, {3, 4, 4, 2});
  ASSERT_EQ(completeStrip(s, 4), 12);
  EXPECT_EQ(itemsOf(s.strip, 12), (std::vector<int>{1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(itemsOf(s.upperFaces, 12), (std::vector<int>{1, 2, 3, 1, 1, 2, 3, 1, 1, 2, 3, 1}));
}

TEST(StripGeometry, PixelsTruncateTowardZeroAfterAddingJustUnderAHalf) {
  struct Case {
    double value;
    int pixel;
  };
  // -0.7 becomes about -0.2 and truncates to 0. Huge values stop at 2^28 either way and NaN gives
  // 0; a plain cast of these to int would be undefined.
  const Case cases[] = {{0.5, 0},   {0.501, 1},      {158.379, 158},      {306.758, 307}, {-0.7, 0},
                        {-1.6, -1}, {1e12, 1 << 28}, {-1e12, -(1 << 28)}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(platform::pixelOf(c.value), c.pixel) << c.value;
}
