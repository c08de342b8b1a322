#include "strips/striplist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "strips/drawstrip.h"
#include "support/programtest.h"
#include "support/recordingcanvas.h"

namespace {

using Lines = std::vector<std::string>;

class StripListTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    generate(7);
    fparameters->sview.setItemIndex(showStripLists);
  }

  Lines listOf(int index) {
    return listStrip(programCatalogue(), index, fparameters->snorm.checked());
  }
};

}  // namespace

TEST_F(StripListTest, WritesTheSixLinesOfEachMap) {
  EXPECT_EQ(listOf(1), (Lines{"#1 (n=3 #1): 0", "TT:\t 0 0 0", "Faces:\t 3 1 2", "Strip:\t\t 1 0 1",
                              "Upper faces:\t 1 2 2", "Lower faces:\t 3 3 1"}));
  EXPECT_EQ(listOf(2),
            (Lines{"#2 (n=4 #1): 44", "TT:\t 1 0 0 1 0 0", "Faces:\t 3 4 2 3 1 2",
                   "Strip:\t\t 1 1 0 0", "Upper faces:\t 1 2 3 1", "Lower faces:\t 3 4 4 2"}));
  EXPECT_EQ(listOf(10), (Lines{"#10 (n=7 #4): 66264", "TT:\t 1 1 0 1 1 0 0 1 0 1 1 0 1 0 0",
                               "Faces:\t 3 4 5 3 6 7 3 6 5 3 4 2 3 1 2", "Strip:\t\t 1 1 0 0 1 0 1",
                               "Upper faces:\t 1 2 6 7 7 4 2", "Lower faces:\t 3 4 5 3 6 5 1"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(StripListTest, NormalisedListsChangeTheStripButNotTheWalk) {
  fparameters->snorm.setChecked(true);
  EXPECT_EQ(listOf(10), (Lines{"#10 (n=7 #4): 66264", "TT:\t 1 1 0 1 1 0 0 1 0 1 1 0 1 0 0",
                               "Faces:\t 3 4 5 3 6 7 3 6 5 3 4 2 3 1 2", "Strip:\t\t 1 1 0 1 0 1 1",
                               "Upper faces:\t 2 1 1 5 6 3 5", "Lower faces:\t 4 3 2 4 7 7 6"}));
}

// A list neither draws nor names the map in the caption, even when it is the
// only one viewed.
TEST_F(StripListTest, LeavesCaptionAndPaintBoxAlone) {
  RecordingCanvas recorder(*canvas);
  fmain->canvas1.attachCanvas(&recorder);
  fparameters->torder.setText("5");
  fparameters->tnumber.setText("1");
  fmain->setCaption("before");
  const std::size_t before = messageCount();
  run([] { fparameters->Button1.click(); });
  EXPECT_EQ(messages(before).size(), 6u);
  EXPECT_EQ(fmain->caption(), "before");
  EXPECT_TRUE(recorder.calls.empty());
}

TEST(StripItems, AreTwoCharactersWideWithoutSeparators) {
  struct Case {
    std::vector<std::uint8_t> items;
    int size;
    const char* text;
  };
  const Case cases[] = {
      {{10, 11}, 256, "1011"}, {{9, 10}, 256, " 910"}, {{0, 1, 21}, 256, " 0 121"},
      {{}, 256, ""},           {{1, 2, 3}, 5, " 1 2"},  // what does not fit the buffer is left out,
                                                        // whole items only
  };
  for (const auto& c : cases) {
    char text[256];
    stripItemsText(c.items.data(), static_cast<int>(c.items.size()), text, c.size);
    EXPECT_STREQ(text, c.text);
  }
}

// A code that is no walk stands in the catalogue slot: the one line is the
// message, and with Show = Strips nothing is drawn and the caption stays.
TEST_F(StripListTest, ACodeThatIsNoWalkWritesOnlyTheMessage) {
  const MapCode saved = programCatalogue().mapTable[2];
  programCatalogue().mapTable[2] = 01;  // a set bit beyond the order-3 walk
  EXPECT_EQ(listOf(2), (Lines{"Face pair not found!"}));

  RecordingCanvas recorder(*canvas);
  StripStyle style;
  style.faceNumbers = true;
  const DrawingReport drawn = drawStrip(&recorder, programCatalogue(), 2, style, 10, 1038, 10, 732);
  EXPECT_EQ(drawn.lines, (Lines{"Face pair not found!"}));
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(drawn.caption, "");  // the caption stays as it was
  programCatalogue().mapTable[2] = saved;
}

TEST_F(StripListTest, IndicesOutsideTheTableDoNothing) {
  EXPECT_TRUE(listOf(0).empty());
  EXPECT_TRUE(listOf(-5).empty());
  EXPECT_TRUE(listOf(mapTableSize).empty());
}

// A View of order 12 as strip lists: one block of six lines per map, in
// catalogue order. The first two blocks were worked out by hand.
TEST_F(StripListTest, AViewListsEachMapOfTheRunInTurn) {
  generate(12);
  fparameters->sview.setItemIndex(showStripLists);
  fparameters->torder.setText("12");
  fparameters->tnumber.setText("25");
  std::size_t before = messageCount();
  run([] { fparameters->Button1.click(); });
  const Lines lines = messages(before);
  ASSERT_EQ(lines.size(), 150u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 12),
            (Lines{"#360 (n=12 #1): 7771252524",
                   "TT:\t 1 1 1 1 1 1 1 1 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0",
                   "Faces:\t 3 4 5 6 7 8 91011121011 910 8 9 7 8 6 7 5 6 4 5 3 4 2 3 1 2",
                   "Strip:\t\t 1 1 1 1 1 1 1 1 1 1 0 0", "Upper faces:\t 1 2 3 4 5 6 7 8 91011 1",
                   "Lower faces:\t 3 4 5 6 7 8 910111212 2", "#361 (n=12 #2): 7764652524",
                   "TT:\t 1 1 1 1 1 1 1 1 0 1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0",
                   "Faces:\t 3 4 5 6 7 8 91011 91211 910 8 9 7 8 6 7 5 6 4 5 3 4 2 3 1 2",
                   "Strip:\t\t 1 1 1 1 1 1 1 1 0 1 1 0", "Upper faces:\t 1 2 3 4 5 6 7 8121211 1",
                   "Lower faces:\t 3 4 5 6 7 8 91011 910 2"}));
  for (int m = 1; m <= 25; ++m) {
    const int index = programCatalogue().orderLast[11] + m;
    char header[64];
    std::snprintf(header, sizeof header, "#%d (n=12 #%d): %llo", index, m,
                  static_cast<unsigned long long>(programCatalogue().mapTable[index]));
    EXPECT_EQ(lines[6 * (m - 1)], header);
  }
  EXPECT_EQ(lines[144], "#384 (n=12 #25): 7745471524");

  // Fewer maps left in the order than asked for: fewer blocks.
  fparameters->tview.setText("730");
  before = messageCount();
  run([] { fparameters->Button1.click(); });
  EXPECT_EQ(messages(before).size(), 6u * 4);
  EXPECT_TRUE(errors.empty());
}
