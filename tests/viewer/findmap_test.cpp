// Find map as the user drives it: the text in every form, the map shown
// alone, the lines in the Messages window; the tips over the grid and the
// left double-click.
#include "viewer/findmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/application.h"
#include "platform/inputquery.h"
#include "shell/findcommand.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"
#include "viewer/maphint.h"
#include "viewertest.h"

namespace {

std::string octal(MapCode code) {
  char text[32];
  std::snprintf(text, sizeof text, "%llo", static_cast<unsigned long long>(code));
  return text;
}

std::string bitsText(MapCode code, int bits) {
  std::string text;
  for (int k = bits - 1; k >= 0; --k) text += ((code >> k) & 1) != 0 ? '1' : '0';
  return text;
}

std::string identity(int index) {
  const int n = programCatalogue().orderOfIndex(index);
  return "#" + std::to_string(index) + " (n=" + std::to_string(n) + " #" +
         std::to_string(index - programCatalogue().orderLast[n - 1]) + ")";
}

class FindMapTest : public ViewerTest {
 protected:
  // The lines a find writes.
  std::vector<std::string> find(const std::string& text) {
    const std::size_t before = messageCount();
    run([&] { findMapCommand(text); });
    return messages(before);
  }
  // The tip over the view drawn.
  static std::string hintAt(int x, int y, platform::Rect& area) {
    return mapHintAt(programCatalogue(), *drawnView(), x, y, area);
  }
  void expectShown(int index, const std::string& text) {
    EXPECT_EQ(fparameters->torder.text(), std::to_string(programCatalogue().orderOfIndex(index)))
        << text;
    EXPECT_EQ(fparameters->tview.text(),
              std::to_string(
                  index - programCatalogue().orderLast[programCatalogue().orderOfIndex(index) - 1]))
        << text;
    EXPECT_EQ(fparameters->tnumber.text(), "1") << text;
    EXPECT_EQ(fmain->caption(), identity(index) + ": " + octal(programCatalogue().mapTable[index]))
        << text;
  }
};

}  // namespace

// Every map of orders 3 to 10 by index, by order and number, and by a
// reading of its code turned and turned round at random, in octal and bits.
TEST_F(FindMapTest, FindsEveryMapInEveryForm) {
  std::mt19937 random(3);
  for (int index = 1; index <= programCatalogue().orderLast[10]; ++index) {
    const int n = programCatalogue().orderOfIndex(index);
    const int bits = 3 * n - 6;
    MapCode reading = programCatalogue().mapTable[index];
    const int turn = static_cast<int>(random() % bits);
    if (turn != 0)
      reading = ((reading >> turn) | (reading << (bits - turn))) & ((1ULL << bits) - 1);
    if (random() % 2 == 0) reading = reverseBits(reading, bits - 1);
    const std::string texts[] = {
        "#" + std::to_string(index),
        std::to_string(n) + "/" + std::to_string(index - programCatalogue().orderLast[n - 1]),
        octal(reading) + "o", bitsText(reading, bits)};
    for (const std::string& text : texts) {
      const std::vector<std::string> lines = find(text);
      ASSERT_FALSE(lines.empty()) << text;
      EXPECT_EQ(lines[0], "Found: " + identity(index)) << text;
      expectShown(index, text);
    }
  }
}

// Zeros and ones that could be strip digits are read as a code when they
// are a walk's bits, and the log says how to ask for the strip.
TEST_F(FindMapTest, SaysHowAnotherReadingOfZerosAndOnesIsAskedFor) {
  EXPECT_EQ(find("100100"),
            (std::vector<std::string>{
                "Found: #2 (n=4 #1)",
                "Read 100100 as a code's bits; 100100s reads it as strip digits."}));
  EXPECT_EQ(find("11101"), std::vector<std::string>{"Found: #3 (n=5 #1)"});
  // The whole strip of order 5, its middle copy turned over.
  EXPECT_EQ(find("111010001011101"), std::vector<std::string>{"Found: #3 (n=5 #1)"});
}

TEST_F(FindMapTest, SaysWhyItFindsNothing) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"hello", "Not found: \"hello\": an octal code has the digits 0 to 7."},
      {"x1",
       "Not found: \"x1\" is none of #INDEX, ORDER/NUMBER, a code in octal (624 or 624o) or "
       "bits (110010100), or strip digits (11101, face numbers may follow)."},
      {"#0", "Not found: #0: catalogue indices start at #1."},
      {"#5800655", "Not found: #5800655 lies beyond the table limit (5800654 maps)."},
      {"2/1", "Not found: 2/1: there is no order 2; orders run from 3 to 21."},
      {"9/28", "Not found: 9/28: order 9 has 27 maps, numbered from 1."},
      {"21/1",
       "Not found: 21/1 is a map of order 21, which lies beyond the table limit (5800654 "
       "maps)."},
      {"625", "Not found: 625 is no walk of any order 3 to 21."},
      {"1252525252524777777",
       "Not found: 1252525252524777777 is a map of order 21, which lies beyond the table limit "
       "(5800654 maps); Flex... (Ctrl+E) can still flex it from its code."},
      {"100001b", "Not found: 100001b is no walk of any order 3 to 21."},
      {"1111111", "Not found: no map of order 7 has the strip 1111111."},
      {"111111111111111111111", "Not found: order 21 lies beyond the table limit."},
      // Order 5's one map has a strip 11101 whose neighbouring triangles
      // share no face; these faces go round the strip.
      {"11101 1 2 3 4 5 2 3 4 5 1",
       "Not found: 1 map of order 5 with the strip 11101 has other face numbers."},
      {"11101 1 2 3",
       "Not found: \"11101 1 2 3\": give a face number for each side of each "
       "triangle: the front faces, then the back faces."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find(c.text), std::vector<std::string>{c.line}) << c.text;
  }
  // Orders not generated: those past Last order 10, unless an earlier test
  // in this process generated them.
  if (programCatalogue().orderCount(12) == 0) {
    EXPECT_EQ(find("12/1"), std::vector<std::string>{"Not found: order 12 has not been generated; "
                                                     "set Last order to 12 or more and press "
                                                     "Generate."});
    EXPECT_EQ(find("7771252524"),
              std::vector<std::string>{"Not found: 7771252524 is a map of order 12, which has not "
                                       "been generated; set Last order to 12 or more and press "
                                       "Generate."});
    EXPECT_EQ(find("101010101010s"),
              std::vector<std::string>{"Not found: order 12 has not been generated; set Last "
                                       "order to 12 or more and press Generate; no map of order 4 "
                                       "has the strip 1010."});
  }
  // Nothing failed on the way: the fields still show the default view.
  EXPECT_EQ(fparameters->torder.text(), "10");
  EXPECT_EQ(fparameters->tnumber.text(), "25");
  EXPECT_TRUE(errors.empty());
}

// A strip that several maps of order 10 share, typed in another reading:
// each is listed with its code, the first is shown; with the face numbers of
// one of them, that one alone is found.
TEST_F(FindMapTest, ListsTheMapsThatShareAStripAndTellsThemApartByTheirFaces) {
  std::map<MapCode, std::vector<int>> byStrip;
  for (int index = programCatalogue().orderLast[9] + 1; index <= programCatalogue().orderLast[10];
       ++index) {
    StripFaces s;
    ASSERT_TRUE(buildStripFaces(programCatalogue().mapTable[index], 10, s));
    byStrip[normaliseStrip(s, 10).mask].push_back(index);
  }
  const auto shared = std::find_if(byStrip.begin(), byStrip.end(),
                                   [](const auto& group) { return group.second.size() > 1; });
  ASSERT_NE(shared, byStrip.end());
  const std::vector<int>& maps = shared->second;
  // Read backwards from the other side.
  const MapCode typed = reverseBits(~shared->first & 0x3FF, 9);
  const std::string digits = bitsText(typed, 10) + "s";
  std::vector<std::string> expected = {std::to_string(maps.size()) + " maps match " + digits + ":"};
  for (const int index : maps)
    expected.push_back(identity(index) + ": " + octal(programCatalogue().mapTable[index]));
  expected.push_back("Found: " + identity(maps[0]));
  EXPECT_EQ(find(digits), expected);
  expectShown(maps[0], digits);

  StripFaces s;
  ASSERT_TRUE(buildStripFaces(programCatalogue().mapTable[maps[1]], 10, s));
  normaliseStrip(s, 10);
  std::string withFaces = bitsText(shared->first, 10);
  for (const auto* side : {s.upperFaces, s.lowerFaces}) {
    for (int k = 0; k < 10; ++k) withFaces += " " + std::to_string(side[k] + 20);
  }
  EXPECT_EQ(find(withFaces), std::vector<std::string>{"Found: " + identity(maps[1])});
}

TEST_F(FindMapTest, AStripSearchHoldsTheWindowsBusyAndShowsProgress) {
  std::vector<double> reported;
  bool busyWhileReporting = true;
  platform::application().progressDisplay = [&](double f, const std::string&) {
    reported.push_back(f);
    busyWhileReporting = busyWhileReporting && platform::application().busy();
  };
  find("1111111111");
  platform::application().progressDisplay = nullptr;
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(busyWhileReporting);
  EXPECT_DOUBLE_EQ(reported.back(), 1.0);
  EXPECT_FALSE(platform::application().busy());
}

TEST_F(FindMapTest, TheDialogStartsWithTheLastTextAndCancellingDoesNothing) {
  std::vector<std::string> offered;
  std::string answer = "9/8";
  platform::inputQueryRunner() = [&](const std::string& caption, const std::string&,
                                     std::string& value) {
    EXPECT_EQ(caption, "Find map");
    offered.push_back(value);
    if (answer.empty()) return false;
    value = answer;
    return true;
  };
  programState().lastFindText.clear();
  run([] { fmain->menu1.choose("Find map..."); });
  expectShown(30, "9/8");
  answer.clear();
  const std::size_t before = messageCount();
  run([] { fmain->menu1.choose("Findmap1"); });
  EXPECT_EQ(messageCount(), before);
  EXPECT_EQ(offered, (std::vector<std::string>{"", "9/8"}));
  platform::inputQueryRunner() = nullptr;
}

// The tip names the map a middle click would open; with Strips it adds the
// strip's digits as the map's own caption shows them.
TEST_F(FindMapTest, TipsNameTheMapUnderThePointer) {
  fparameters->torder.setText("9");
  run([] { fparameters->Button1.click(); });
  platform::Rect area;
  // Second row, second cell of the 5 x 5 grid: map 7 of order 9.
  EXPECT_EQ(hintAt(250, 170, area), identity(29) + ": " + octal(programCatalogue().mapTable[29]));
  EXPECT_EQ(area.left, grid().cellWidth + grid().margin);
  EXPECT_EQ(area.top, grid().cellHeight + grid().margin);
  EXPECT_EQ(area.right, 2 * grid().cellWidth + grid().margin);
  EXPECT_EQ(area.bottom, 2 * grid().cellHeight + grid().margin);
  EXPECT_EQ(hintAt(2, 2, area), identity(23) + ": " + octal(programCatalogue().mapTable[23]));
  EXPECT_EQ(hintAt(5 * grid().cellWidth + grid().margin, 10, area), "");  // past the grid
  // Past the order's last map.
  fparameters->tview.setText("26");
  run([] { fparameters->Button1.click(); });
  EXPECT_EQ(hintAt(grid().cellWidth + 20, 20, area),
            identity(49) + ": " + octal(programCatalogue().mapTable[49]));
  EXPECT_EQ(hintAt(2 * grid().cellWidth + 20, 20, area), "");
  fparameters->tview.setText("1");

  fparameters->sview.setItemIndex(showStrips);
  fparameters->snorm.setChecked(true);
  run([] { fparameters->Button1.click(); });
  const std::string tip = hintAt(250, 170, area);
  fparameters->tview.setText("7");
  fparameters->tnumber.setText("1");
  run([] { fparameters->Button1.click(); });
  const std::string caption = fmain->caption();
  const std::string digits = caption.substr(caption.find(": ") + 2);
  EXPECT_EQ(tip,
            identity(29) + ": " + octal(programCatalogue().mapTable[29]) + ", strip " + digits);

  // Strip lists leave the picture, and its tips, as they were.
  fparameters->sview.setItemIndex(showStripLists);
  fparameters->tview.setText("1");
  fparameters->tnumber.setText("25");
  run([] { fparameters->Button1.click(); });
  EXPECT_EQ(hintAt(250, 170, area), tip);
}

TEST_F(FindMapTest, ALeftDoubleClickOpensTheMapAsAMiddleClickDoes) {
  fparameters->torder.setText("9");
  run([] { fparameters->Button1.click(); });
  const std::size_t before = messageCount();
  run([] {
    fmain->canvas1.mouseDown(platform::MouseButton::Left, platform::ssLeft, 250, 170);
    fmain->canvas1.doubleClick(platform::MouseButton::Left, platform::ssLeft, 250, 170);
  });
  EXPECT_EQ(messages(before), std::vector<std::string>{"Selected: #7"});
  EXPECT_EQ(fparameters->tview.text(), "7");
  EXPECT_EQ(fparameters->tnumber.text(), "1");
  EXPECT_TRUE(fparameters->sfaces.checked());
  // A right double-click is the menu's, not a selection.
  run([] { fmain->canvas1.doubleClick(platform::MouseButton::Right, platform::ssRight, 10, 10); });
  EXPECT_EQ(messageCount(), before + 1);
}
