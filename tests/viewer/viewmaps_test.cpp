/*
 * Checks how a press of the View button turns the fields into a drawn view or a written list, and
 * how a repaint reuses that view. The button reads the fields, corrects them, writes them back and
 * sets the caption; a repaint goes by the view kept from the last drawing. The tests compare the
 * recorded canvas calls, the messages, the errors and the field texts after each step. Positions
 * are checked by the start marker, one for each map drawn.
 */
#include "viewer/viewmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "viewertest.h"

namespace {

using ViewMaps = ViewerTest;

void view() { fparameters->Button1.click(); }

// The button and the repaint each give the message once. The number 0 would otherwise be corrected
// to 1, so its staying 0 shows that the refusal comes before any field is corrected.
TEST_F(ViewMaps, RefusesUntilGenerateHasRun) {
  programCatalogue().ready = false;
  fparameters->tnumber.setText("0");
  const std::size_t before = messageCount();
  run(view);
  run([] { fmain->canvas1.paint(); });
  EXPECT_EQ(messages(before), (std::vector<std::string>{"To initialize press Generate.",
                                                        "To initialize press Generate."}));
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_EQ(fmain->caption(), "Quorvane");
  EXPECT_EQ(fparameters->tnumber.text(), "0");
  EXPECT_FALSE(drawnView().has_value());
}

// The lists answer a command; a repaint after a resize or an uncovering of
// the window must not write them again.
TEST_F(ViewMaps, StripListsAreWrittenByViewNotByARepaint) {
  fparameters->sview.setItemIndex(showStripLists);
  fparameters->tnumber.setText("2");
  const std::size_t before = messageCount();
  run(view);
  // Six messages for each of the two maps listed.
  EXPECT_EQ(messageCount(), before + 12);
  run([] { fmain->canvas1.paint(); });
  EXPECT_EQ(messageCount(), before + 12);
  EXPECT_EQ(fmain->caption(), "Order 10: #1 - #2");
  EXPECT_TRUE(recorder->calls.empty());
}

// The window system asks for repaints at any time: each draws the view drawn
// last again, laid out for the paint box's size, and reads no field.
TEST_F(ViewMaps, ARepaintDrawsTheViewDrawnAgainAndReadsNoField) {
  const auto paint = [this] {
    recorder->calls.clear();
    run([] { fmain->canvas1.paint(); });
  };
  const std::size_t before = messageCount();
  paint();  // before any view: the paint box stays as it is
  EXPECT_TRUE(recorder->calls.empty());

  run(view);
  const std::vector<RecordingCanvas::Call> drawn = recorder->calls;
  // The four-iterator form of equal also fails when the two drawings differ in length. Brush
  // colours and texts are not compared.
  const auto same = [](const std::vector<RecordingCanvas::Call>& a,
                       const std::vector<RecordingCanvas::Call>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
      return x.op == y.op && x.args == y.args && x.pen.color == y.pen.color;
    });
  };
  // If a repaint read the fields, the first two texts would raise errors and the third would
  // change the order drawn.
  fparameters->tview.setText("abc");
  fparameters->tnumber.setText("");
  fparameters->torder.setText("9");
  fmain->setCaption("changed");
  paint();
  // The second repaint shows that the first one left the kept view as it was; only the calls of
  // the second are compared.
  paint();
  EXPECT_TRUE(same(recorder->calls, drawn));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(messageCount(), before);
  EXPECT_EQ(fmain->caption(), "changed");

  // A resize lays the same maps out anew.
  fmain->canvas1.resized(600, 400);
  paint();
  ASSERT_FALSE(recorder->calls.empty());
  // The first call clears the whole paint box at its new size; the cells then follow as 600 / 5 =
  // 120 and 400 / 5 = 80.
  EXPECT_EQ(recorder->calls.front().args, (std::vector<int>{0, 0, 600, 400}));
  EXPECT_EQ(grid().cellWidth, 120);
  EXPECT_EQ(grid().cellHeight, 80);
  EXPECT_EQ(startMarkers().size(), 25u);
  for (int i = 0; i < 25; ++i) EXPECT_TRUE(inCell(startMarkers()[i], i)) << i;
  EXPECT_TRUE(errors.empty());
}

// The cell sizes are whole-number quotients of the paint box: 1048 / 5 = 209 with 3 pixels over,
// 742 / 5 = 148 with 2 over. The view's first index counts through all orders, so #1 of order 10
// comes right after the last map of order 9.
TEST_F(ViewMaps, DefaultsShowTwentyFiveMapsOfOrderTenInFiveRows) {
  run(view);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(fmain->caption(), "Order 10: #1 - #25");
  EXPECT_EQ(grid().side, 5);
  EXPECT_EQ(grid().cellWidth, 209);
  EXPECT_EQ(grid().cellHeight, 148);
  EXPECT_EQ(grid().margin, 10);
  EXPECT_EQ(drawnView()->firstIndex, programCatalogue().orderLast[9] + 1);

  ASSERT_FALSE(recorder->calls.empty());
  const auto& clear = recorder->calls.front();
  EXPECT_EQ(clear.op, "fillRect");
  EXPECT_EQ(clear.args, (std::vector<int>{0, 0, 1048, 742}));
  EXPECT_EQ(clear.brush.color, platform::clWhite);

  // One map in each cell, row after row.
  const auto markers = startMarkers();
  ASSERT_EQ(markers.size(), 25u);
  for (int i = 0; i < 25; ++i) EXPECT_TRUE(inCell(markers[i], i)) << i;
  // The pixels left over at the right and bottom edges belong to no cell.
  for (const auto& call : recorder->only("lineTo")) {
    EXPECT_LT(call.args[0], 5 * 209);
    EXPECT_LT(call.args[1], 5 * 148);
  }
}

// The number is limited to the maps in the order, or to 4 with face numbers, and is at least 1;
// the first map is held within the order. The number is not cut to what is left after the first
// map: from #80 it stays 25, though only three maps are drawn. The side is the smallest whose
// square holds the number, so 26 needs 6 and 3 needs 2. A single map's caption starts with its
// index over all orders, as #50 for order 10 #1.
TEST_F(ViewMaps, SettingsAreCorrectedWrittenBackAndLaidOut) {
  struct Case {
    const char* order;
    const char* first;
    const char* number;
    bool faces;
    const char* number_after;
    const char* first_after;
    int side;
    int margin;
    std::string caption;  // a single map's caption by its prefix
    std::size_t maps;
  };
  const Case cases[] = {
      {"10", "1", "26", false, "26", "1", 6, 10, "Order 10: #1 - #26", 26},
      {"10", "1", "2", false, "2", "1", 2, 10, "Order 10: #1 - #2", 2},
      {"10", "1", "1", false, "1", "1", 1, 10, "#50 (n=10 #1): ", 1},
      {"10", "1", "25", true, "4", "1", 2, 30, "Order 10: #1 - #4", 4},
      {"10", "80", "25", false, "25", "80", 5, 10, "Order 10: #80 - #82", 3},
      {"10", "200", "25", false, "25", "82", 5, 10, "Order 10: #82 - #82", 1},
      {"6", "1", "25", false, "3", "1", 2, 10, "Order 6: #1 - #3", 3},
      {"3", "1", "25", false, "1", "1", 1, 10, "#1 (n=3 #1): 0", 1},
      // Fields not yet left, so never validated.
      {"10", "0", "0", false, "1", "1", 1, 10, "#50 (n=10 #1): ", 1},
      {"10", "-5", "-3", true, "1", "1", 1, 30, "#50 (n=10 #1): ", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.order) + " " + c.first + " " + c.number);
    // Resets the caption so that one left by the case before cannot satisfy the check.
    fmain->setCaption("Quorvane");
    fparameters->torder.setText(c.order);
    fparameters->tview.setText(c.first);
    fparameters->tnumber.setText(c.number);
    fparameters->sfaces.setChecked(c.faces);
    recorder->calls.clear();
    run(view);
    EXPECT_EQ(fparameters->tnumber.text(), c.number_after);
    EXPECT_EQ(fparameters->tview.text(), c.first_after);
    EXPECT_EQ(grid().side, c.side);
    EXPECT_EQ(grid().margin, c.margin);
    EXPECT_EQ(fmain->caption().substr(0, c.caption.size()), c.caption);
    const auto markers = startMarkers();
    ASSERT_EQ(markers.size(), c.maps);
    for (std::size_t i = 0; i < markers.size(); ++i) {
      EXPECT_TRUE(inCell(markers[i], static_cast<int>(i))) << i;
    }
  }
}

// With face numbers on, this choice of complete strips allows one map at a time and the other
// choice four. Strips keep the margin of 10, where maps with face numbers get 30.
TEST_F(ViewMaps, FaceNumbersLimitStripsAndLeaveStripListsAlone) {
  fparameters->sfaces.setChecked(true);
  fparameters->sview.setItemIndex(1);
  fparameters->scomplete.setItemIndex(1);
  fparameters->tnumber.setText("3");
  run(view);
  EXPECT_EQ(fparameters->tnumber.text(), "1");
  EXPECT_EQ(grid().margin, 10);
  EXPECT_TRUE(cleared());

  fparameters->scomplete.setItemIndex(0);
  fparameters->tnumber.setText("9");
  run(view);
  EXPECT_EQ(fparameters->tnumber.text(), "4");

  recorder->calls.clear();
  fparameters->sview.setItemIndex(2);
  // A list has no room to share out, so the limit of four must not apply and the 25 stays as
  // typed.
  fparameters->tnumber.setText("25");
  const std::size_t before = messageCount();
  run(view);
  EXPECT_EQ(fparameters->tnumber.text(), "25");
  EXPECT_EQ(messageCount(), before + 25 * 6);  // all 25 listed
  EXPECT_FALSE(cleared());
  EXPECT_EQ(drawnView()->options.show, showStrips);  // the picture is the one before
}

// Covers orders above the 10 generated and below the smallest order, 3. Such an order is reported
// with the number typed and is not moved to the nearest valid one, as the first map and the number
// to view are.
TEST_F(ViewMaps, AnOrderNotGeneratedIsNamedAndNothingIsDrawn) {
  for (const char* order : {"12", "25", "2", "-1"}) {
    SCOPED_TRACE(order);
    fparameters->torder.setText(order);
    recorder->calls.clear();
    const std::size_t before = messageCount();
    run(view);
    EXPECT_EQ(messages(before), (std::vector<std::string>{"Order " + std::string(order) +
                                                          " has not been generated."}));
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(fmain->caption(), "Quorvane");
  }
  EXPECT_TRUE(errors.empty());
}

// The failed conversion is reported together with the name of its field, and nothing is drawn, not
// even the clearing of the paint box.
TEST_F(ViewMaps, ATextThatIsNotANumberStopsTheView) {
  fparameters->tnumber.setText("abc");
  run(view);
  EXPECT_EQ(errors, (std::vector<std::string>{"'abc' is not a valid integer value"}));
  EXPECT_EQ(errorFields, (std::vector<std::string>{"Number to view"}));
  EXPECT_TRUE(recorder->calls.empty());
}

// A cell must be wider and higher than its two margins of 10. At 40 pixels and five columns it is
// 8 wide, at 15 pixels and one column 15 wide, so neither leaves room for a map.
TEST_F(ViewMaps, WindowsTooSmallForTheMarginsDrawNoMaps) {
  struct Case {
    int width, height;
    const char* number;
  };
  for (const Case& c : {Case{40, 40, "25"}, Case{3, 3, "25"}, Case{0, 0, "1"}, Case{15, 15, "1"}}) {
    SCOPED_TRACE(c.width);
    fmain->canvas1.resized(c.width, c.height);
    fparameters->tnumber.setText(c.number);
    recorder->calls.clear();
    run(view);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(startMarkers().empty());
    EXPECT_TRUE(recorder->only("lineTo").empty());
  }
  // Just room enough: the map is squeezed into a few pixels, and drawn.
  fmain->canvas1.resized(25, 25);
  // The number is still 1 from the last case, so the one cell is 25 pixels wide and 25 - 20 = 5
  // are left for the map.
  run(view);
  EXPECT_EQ(startMarkers().size(), 1u);
}

}  // namespace
