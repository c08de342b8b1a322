#include "platform/windowplacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {

bool operator==(const Bounds& a, const Bounds& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << b.left << "," << b.top << " " << b.width << "x" << b.height;
}

}  // namespace platform

namespace {

using platform::Bounds;
using platform::WindowPlacement;

// The windows as designed: main, Messages, Parameters.
const WindowPlacement designed{{28, 154, 1064, 780}, {1100, 154, 766, 268}, {1102, 430, 345, 462}};

TEST(WindowPlacement, KeepsTheDesignWhereItFitsAndStacksTheSideWindowsWhereNot) {
  struct Case {
    const char* screen;
    Bounds area;
    WindowPlacement placed;
  };
  const Case cases[] = {
      {"1920x1200", {0, 0, 1920, 1200}, designed},
      {"1920x1080 less a 32-pixel panel", {0, 32, 1920, 1048}, designed},
      // The side windows stack at the right, Parameters whole, Messages in the
  // room above it; main takes the rest.
      {"1366x768",
       {0, 0, 1366, 768},
       {{0, 0, 1021, 768}, {1021, 0, 345, 306}, {1021, 306, 345, 462}}},
      {"1920x1200 at scale 2",
       {0, 0, 960, 600},
       {{0, 0, 615, 600}, {615, 0, 345, 138}, {615, 138, 345, 462}}},
      // Wide but short: Messages keeps its width, main its width and place across.
      {"2560x720",
       {0, 0, 2560, 720},
       {{28, 0, 1064, 720}, {1794, 0, 766, 258}, {2215, 258, 345, 462}}},
      {"1366x768 with a panel on the left",
       {64, 0, 1302, 768},
       {{64, 0, 957, 768}, {1021, 0, 345, 306}, {1021, 306, 345, 462}}},
  };
  for (const Case& c : cases) {
    const WindowPlacement placed = platform::placeWindows(designed, c.area);
    EXPECT_EQ(placed.main, c.placed.main) << c.screen;
    EXPECT_EQ(placed.messages, c.placed.messages) << c.screen;
    EXPECT_EQ(placed.parameters, c.placed.parameters) << c.screen;
  }
}

// A screen too short for Parameters above Messages keeps Messages usable.
TEST(WindowPlacement, MessagesKeepsAUsableHeight) {
  const WindowPlacement placed = platform::placeWindows(designed, {0, 0, 1024, 540});
  EXPECT_EQ(placed.parameters.top, 78);
  EXPECT_EQ(placed.messages.height, 120);
  EXPECT_EQ(placed.main.height, 540);
}

}  // namespace
