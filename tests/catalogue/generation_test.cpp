/*
 * Runs map generation with the settings of the parameters form and checks the Messages lines, the
 * list file and the catalogue's table. The tests go through a run helper that returns just the
 * lines one generation added; the one with unreadable order text clicks the button itself. The
 * file name stays in the form between runs, so a test that wants a list file sets it first and
 * removes the file at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "forms/quorvane3.h"
#include "support/files.h"
#include "support/programtest.h"

namespace {

using Lines = std::vector<std::string>;

// The values double as item indexes of the sshow selector, so they have to keep its order.
enum List { Screen = 0, File = 1, Both = 2, None = 3 };

// The name is fixed per tag, so tests that write files need different tags to keep apart.
std::string tempName(const char* tag) {
  return std::string(::testing::TempDir()) + "quorvane-" + tag + ".out";
}

class Generation : public ProgramTest {
 protected:
  // The Messages lines written by the last Generate.
  Lines run(int lastOrder, List list) {
    // Messages pile up across runs, so the count is taken first and messages(before) then leaves
    // out the lines of earlier runs.
    const std::size_t before = messageCount();
    generate(lastOrder, list);
    return messages(before);
  }
};

// Order 3 has no types line; from order 4 on each order closes with its count.
const Lines order5OnScreen = {
    "Starting:", "Order 3", "   1    1 000 (0o)",         "Order 4",  "   2    1 100100 (44o)",
    "1 types.",  "Order 5", "   3    1 110010100 (624o)", "1 types.",
};

// The file has no Starting or types lines. The first column counts on through the orders while the
// second restarts at 1, so map 5 is number 2 of order 6.
const char* const order6File =
    "Order 3\n   1    1 000 (0o)\n"
    "Order 4\n   2    1 100100 (44o)\n"
    "Order 5\n   3    1 110010100 (624o)\n"
    "Order 6\n   4    1 111001010100 (7124o)\n"
    "   5    2 110100110100 (6464o)\n   6    3 110011001100 (6314o)\n";

}  // namespace

TEST_F(Generation, ListsOnScreenAsTheListChoiceSays) {
  EXPECT_EQ(run(5, Screen), order5OnScreen);
  EXPECT_EQ(run(3, None), (Lines{"Starting:", "Order 3: 1"}));
  EXPECT_EQ(run(6, None), (Lines{"Starting:", "Order 3: 1", "Order 4: ", "1 types.",
                                 "Order 5: ", "1 types.", "Order 6: ", "3 types."}));
  EXPECT_TRUE(programCatalogue().ready);
}

TEST_F(Generation, WritesTheListFileForFileAndBoth) {
  const std::string name = tempName("list");
  fparameters->tfile.setText(name);
  const Lines file = run(6, File);
  EXPECT_EQ(readFile(name), order6File);
  EXPECT_EQ(file, (Lines{"Starting:", "Order 3: 1", "Order 4: ", "1 types.", "Order 5: ",
                         "1 types.", "Order 6: ", "3 types.", "Results saved in file " + name}));

  // A longer file of an earlier run is replaced whole.
  std::ofstream(name) << std::string(100000, 'x');
  const Lines both = run(6, Both);
  EXPECT_EQ(readFile(name), order6File);
  ASSERT_EQ(both.size(), 15u);
  EXPECT_EQ(both[10], "   4    1 111001010100 (7124o)");
  EXPECT_EQ(both.back(), "Results saved in file " + name);
  std::remove(name.c_str());
}

TEST_F(Generation, FillsTheCatalogueInDecreasingCodeOrder) {
  run(14, None);
  // The first entry is for order 2, which has no maps. Order n fills orderLast[n - 1] + 1 to
  // orderLast[n]: order 14 runs from 3375 to 10902, which gives the 7528 types below.
  const int expectedLast[] = {0, 1, 2, 3, 6, 10, 22, 49, 131, 359, 1092, 3374, 10902};
  for (int n = 2; n <= 14; ++n)
    EXPECT_EQ(programCatalogue().orderLast[n], expectedLast[n - 2]) << n;
  EXPECT_EQ(messages().back(), "7528 types.");
  EXPECT_EQ(programCatalogue().mapTable[4], 07124u);
  EXPECT_EQ(programCatalogue().mapTable[5], 06464u);
  EXPECT_EQ(programCatalogue().mapTable[6], 06314u);
  EXPECT_EQ(programCatalogue().mapTable[10], 066264u);
  for (int n = 4; n <= 14; ++n) {
    // Stops one short of the order's last map, because the code may rise again where the next
    // order starts. The strict comparison also rules out duplicates.
    for (int i = programCatalogue().orderLast[n - 1] + 1; i < programCatalogue().orderLast[n];
         ++i) {
      ASSERT_GT(programCatalogue().mapTable[i], programCatalogue().mapTable[i + 1]) << i;
    }
  }
}

TEST_F(Generation, LooksUpOrdersAndNumbers) {
  run(6, None);
  const int orders[][2] = {{1, 3}, {2, 4}, {3, 5}, {4, 6}, {6, 6}};
  for (const auto& [index, order] : orders)
    EXPECT_EQ(programCatalogue().orderOfIndex(index), order) << index;
  EXPECT_EQ(programCatalogue().numberInOrder(4), 1);
  EXPECT_EQ(programCatalogue().numberInOrder(5), 2);
  EXPECT_EQ(programCatalogue().numberInOrder(6), 3);
}

TEST_F(Generation, LowerSecondRunLeavesHigherOrdersAlone) {
  run(8, None);
  const int last8 = programCatalogue().orderLast[8];
  // Order 7 ends at 10, so this is the map at index 11.
  const MapCode first8 = programCatalogue().mapTable[programCatalogue().orderLast[7] + 1];
  run(5, None);
  EXPECT_EQ(programCatalogue().orderLast[8], last8);
  EXPECT_EQ(programCatalogue().mapTable[programCatalogue().orderLast[7] + 1], first8);
}

// Last order is clamped to what the catalogue can hold even when its field
// was never left, so its validation never ran.
TEST_F(Generation, ClampsAnUnvalidatedLastOrder) {
  const Lines lines = run(2, None);
  EXPECT_EQ(lines, (Lines{"Starting:", "Order 3: 1"}));
}

TEST_F(Generation, StopsWithTheConversionErrorAfterStarting) {
  const std::string name = tempName("badorder");
  std::ofstream(name) << "the user's own\n";
  fparameters->tfile.setText(name);
  // The text ends in a letter O, not a zero.
  fparameters->tomax.setText("1O");
  fparameters->sshow.setItemIndex(File);
  const std::size_t before = messageCount();
  // Generation::run hides the base class's run, hence the qualified name.
  ProgramTest::run([] { fparameters->bgenerate.click(); });
  EXPECT_EQ(errors, (std::vector<std::string>{"'1O' is not a valid integer value"}));
  // Order 3 is reported before the order text is converted, so its line stands although the run
  // fails.
  EXPECT_EQ(messages(before), (Lines{"Starting:", "Order 3: 1"}));
  // The run's order-3 lines never take the place of the old file.
  EXPECT_EQ(readFile(name), "the user's own\n");
  std::remove(name.c_str());
}

TEST_F(Generation, ReportsAListFileThatCannotBeWritten) {
  struct Case {
    std::string name;
    std::string reason;
  };
  // /dev/full can be opened and fails only when data is written, unlike a missing folder or a path
  // that is itself a folder.
  const Case cases[] = {
      {"", "No such file or directory"},
      {"/nonexistent-folder/list.out", "No such file or directory"},
      {::testing::TempDir(), "Is a directory"},
      {"/dev/full", "No space left on device"},
  };
  for (const auto& c : cases) {
    fparameters->tfile.setText(c.name);
    const Lines lines = run(7, Both);
    const std::string failure = "Cannot write the list file \"" + c.name + "\": " + c.reason;
    // One report per run, however many lines were still to be written.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), failure), 1) << c.name;
    for (const auto& line : lines) {
      EXPECT_EQ(line.rfind("Results saved", 0), std::string::npos) << c.name;
    }
    // The catalogue and the screen listing go on regardless.
    EXPECT_EQ(programCatalogue().orderLast[7], 10);
    // Orders 4 to 6 report 1, 1 and 3 types, so this line can come from order 7 alone.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "4 types."), 1) << c.name;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  10    4 110110010110100 (66264o)"), 1);
  }
}
