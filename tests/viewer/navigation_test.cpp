/*
 * Drives the main window's keyboard and mouse handlers and checks where the view moves: the first
 * map, the number shown, the caption and the grid. The key and click helpers empty the recorder
 * before they send their event, so what it holds afterwards was drawn by that event alone. The
 * fixture has generated up to order 10, which has 82 maps, and the default page is 25 maps in five
 * rows of cells 209 by 148 pixels. Expected numbers follow from these sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/keys.h"
#include "viewertest.h"

namespace {

using platform::MouseButton;

class Navigation : public ViewerTest {
 protected:
  void key(char ch) {
    recorder->calls.clear();
    run([ch] {
      char k = ch;
      fmain->keyPress(k);
    });
  }
  void keyDown(int code) {
    recorder->calls.clear();
    run([code] { fmain->keyDown(code, 0); });
  }
  void click(MouseButton button, platform::ShiftState shift, int x, int y) {
    recorder->calls.clear();
    run([=] { fmain->canvas1.mouseDown(button, shift, x, y); });
  }
};

// A page is the number to view, 25, and the first map is held within the order's 27 maps: 1 + 25 =
// 26, then 51 is cut to 27, then 27 - 25 = 2. The grid keeps its side of 5 even when only two maps
// remain, since the side follows the number asked for and not the maps drawn.
TEST_F(Navigation, PagingThroughOrderNine) {
  fparameters->torder.setText("9");
  keyDown(platform::vkPrior);
  EXPECT_EQ(fparameters->tview.text(), "26");
  EXPECT_EQ(fmain->caption(), "Order 9: #26 - #27");
  EXPECT_EQ(grid().side, 5);
  EXPECT_EQ(startMarkers().size(), 2u);

  key('>');
  EXPECT_EQ(fparameters->tview.text(), "27");
  EXPECT_EQ(fmain->caption(), "Order 9: #27 - #27");
  EXPECT_EQ(startMarkers().size(), 1u);

  keyDown(platform::vkNext);
  EXPECT_EQ(fparameters->tview.text(), "2");
  EXPECT_EQ(fmain->caption(), "Order 9: #2 - #26");
  keyDown(0x41);  // other keys go on to the key-press event, not here
  EXPECT_TRUE(recorder->calls.empty());
}

// Plus and minus move by one map, the other paging keys by 25, and the result is held to 1 to 82:
// 70 + 25 = 95 becomes 82, 10 - 25 becomes 1. A redraw is expected exactly in the rows where the
// first map changes. The two extremes are the ends of a 32-bit int, where adding or subtracting a
// page before limiting would overflow.
TEST_F(Navigation, PagingKeysMoveFirstWithinTheOrder) {
  struct Case {
    const char* first;
    char key;
    const char* after;
    bool redraw;
  };
  const Case cases[] = {
      {"5", '+', "6", true},
      {"82", '+', "82", false},  // the last map of order 10
      {"5", '-', "4", true},
      {"1", '-', "1", false},
      {"70", '.', "82", true},
      {"10", '<', "1", true},
      {"30", ',', "5", true},
      {"3", 'x', "3", false},
      // Unvalidated extremes must not overflow.
      {"2147483647", '>', "82", true},
      {"-2147483648", '<', "1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.key);
    fparameters->tview.setText(c.first);
    key(c.key);
    EXPECT_EQ(fparameters->tview.text(), c.after);
    EXPECT_EQ(cleared(), c.redraw);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(Navigation, EnterSwitchesMapsAndStripsAndBackspaceInvertsNormalizing) {
  key(platform::chEnter);
  EXPECT_EQ(fparameters->sview.itemIndex(), 1);
  EXPECT_TRUE(cleared());
  key(platform::chEnter);
  EXPECT_EQ(fparameters->sview.itemIndex(), 0);

  key(platform::chBackspace);
  EXPECT_TRUE(fparameters->snorm.checked());
  // The recorder was emptied before the key, so these 25 markers can only come from a new drawing.
  EXPECT_EQ(startMarkers().size(), 25u);  // redrawn, though maps look the same
  key(platform::chBackspace);
  EXPECT_FALSE(fparameters->snorm.checked());
}

// Both states must leave the fields, the messages and the picture alone. Before Generate the keys
// are silent, unlike the View button, which answers with a message.
TEST_F(Navigation, KeysDoNothingWithStripListsOrBeforeGenerate) {
  fparameters->tview.setText("5");
  fparameters->sview.setItemIndex(showStripLists);
  const std::size_t before = messageCount();
  for (char ch : {'\r', '\b', '+', '>', '<'}) key(ch);
  EXPECT_EQ(fparameters->sview.itemIndex(), 2);
  EXPECT_FALSE(fparameters->snorm.checked());
  EXPECT_EQ(fparameters->tview.text(), "5");

  fparameters->sview.setItemIndex(showMaps);
  programCatalogue().ready = false;
  for (char ch : {'\r', '\b', '+', '>', '<'}) key(ch);
  EXPECT_EQ(fparameters->sview.itemIndex(), 0);
  EXPECT_EQ(fparameters->tview.text(), "5");
  EXPECT_EQ(messageCount(), before);
  EXPECT_TRUE(recorder->calls.empty());
}

// The point lies in column 269 / 209 = 1 and row 198 / 148 = 1, so in cell 1 * 5 + 1 = 6, counted
// from 0, which is map 1 + 6 = #7. The caption counts through all orders: 49 maps come before
// order 10, hence #56. Opening the map also sets the number to 1 and turns the face numbers on,
// which widens the margin from 10 to 30.
TEST_F(Navigation, MiddleClickOpensTheMapUnderItWithFaceNumbers) {
  run([] { fparameters->Button1.click(); });
  const std::size_t before = messageCount();
  // Inside the second cell of the second row.
  click(MouseButton::Middle, platform::ssMiddle, 209 + 60, 148 + 50);
  EXPECT_EQ(messages(before), (std::vector<std::string>{"Selected: #7"}));
  EXPECT_EQ(fparameters->tview.text(), "7");
  EXPECT_EQ(fparameters->tnumber.text(), "1");
  EXPECT_TRUE(fparameters->sfaces.checked());
  EXPECT_EQ(fmain->caption().rfind("#56 (n=10 #7): ", 0), 0u) << fmain->caption();
  EXPECT_EQ(grid().side, 1);
  EXPECT_EQ(grid().margin, 30);
  EXPECT_FALSE(recorder->only("textOut").empty());
}

// What counts is the middle button being held, not which button was pressed: a left press with the
// middle one down selects. Cell borders are shifted right by the margin of 10, so x = 218 still
// falls in the first column and x = 219 in the second.
TEST_F(Navigation, OnlyTheMiddleButtonHeldSelects) {
  struct Case {
    MouseButton button;
    platform::ShiftState shift;
    int x, y;
    std::string selected;  // empty: nothing happens
  };
  const Case cases[] = {
      {MouseButton::Left, platform::ssLeft, 300, 200, ""},
      {MouseButton::Right, platform::ssRight, 300, 200, ""},
      {MouseButton::Left, platform::ssLeft | platform::ssMiddle, 300, 200, "Selected: #7"},
      // The margin strip at the left and top belongs to the first column and row.
      {MouseButton::Middle, platform::ssMiddle, 2, 3, "Selected: #1"},
      {MouseButton::Middle, platform::ssMiddle, 209 + 9, 10, "Selected: #1"},
      {MouseButton::Middle, platform::ssMiddle, 209 + 10, 10, "Selected: #2"},
  };
  // A click that selects leaves a single map with face numbers, so each case first puts the fields
  // back and draws the full grid again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    fparameters->tview.setText("1");
    fparameters->tnumber.setText("25");
    fparameters->sfaces.setChecked(false);
    run([] { fparameters->Button1.click(); });
    const std::size_t before = messageCount();
    click(c.button, c.shift, c.x, c.y);
    if (c.selected.empty()) {
      EXPECT_TRUE(messages(before).empty());
      EXPECT_EQ(fparameters->tnumber.text(), "25");
      EXPECT_TRUE(recorder->calls.empty());
    } else {
      EXPECT_EQ(messages(before), (std::vector<std::string>{c.selected}));
    }
  }
}

// Neither click may select: the first has no drawn view to look in, and in the second 3 / 5 gives
// cells of width 0, by which a search for the column must not divide.
TEST_F(Navigation, MiddleClickWithoutAGridDoesNothing) {
  // As at start-up: no view drawn yet.
  ASSERT_FALSE(drawnView().has_value());
  const std::size_t before = messageCount();
  click(MouseButton::Middle, platform::ssMiddle, 300, 200);
  // A paint box smaller than the grid gives cells without width.
  fmain->canvas1.resized(3, 3);
  run([] { fparameters->Button1.click(); });
  click(MouseButton::Middle, platform::ssMiddle, 1, 1);
  EXPECT_TRUE(messages(before).empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(fparameters->tview.text(), "1");
  EXPECT_EQ(fparameters->tnumber.text(), "25");
}

}  // namespace
