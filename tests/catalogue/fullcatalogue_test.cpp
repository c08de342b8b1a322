// Whole runs to the top orders: the counts of every order and the table limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "forms/quorvane3.h"
#include "support/programtest.h"

namespace {

using Lines = std::vector<std::string>;

const int typesPerOrder[] = {1,   1,    1,    3,     4,     12,     27,     82,     228,
                             733, 2282, 7528, 24834, 83898, 285357, 983244, 3412420};

bool contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

using FullCatalogue = ProgramTest;

TEST_F(FullCatalogue, CountsEveryOrderUpTo19) {
  generate(19);
  const Lines lines = messages();
  for (int n = 4; n <= 19; ++n) {
    EXPECT_EQ(orderLast[n] - orderLast[n - 1], typesPerOrder[n - 3]) << n;
    EXPECT_TRUE(contains(lines, std::to_string(typesPerOrder[n - 3]) + " types.")) << n;
  }
  EXPECT_EQ(orderLast[19], 4800655);
  for (const auto& line : lines) EXPECT_EQ(line.find("Table limit"), std::string::npos);
}

TEST_F(FullCatalogue, StopsAtTheTableLimitWhenAborting) {
  fparameters->sabort.setChecked(true);
  generate(21);
  const Lines lines = messages();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], "Order 20: ");
  EXPECT_EQ(lines.back(), "Table limit (5800655) reached at #999999");
  EXPECT_EQ(fparameters->tomax.text(), "20");
  EXPECT_EQ(orderLast[20], 5800654);
  EXPECT_EQ(catalogueReady, 1);
  const MapCode lastStored = mapTable[lastSlot];

  // Counting on past the limit stores nothing more and changes no stored map.
  fparameters->sabort.setChecked(false);
  const std::size_t before = messageCount();
  generate(20);
  const Lines counted = messages(before);
  EXPECT_TRUE(contains(counted, "Table limit (5800655) reached at #999999"));
  EXPECT_EQ(counted.back(), "11944614 types.");
  EXPECT_EQ(counted[counted.size() - 2], "Continuing just counting...");
  EXPECT_EQ(std::count_if(counted.begin(), counted.end(),
                          [](const std::string& l) { return l.find("Table limit") == 0; }),
            1);
  EXPECT_EQ(fparameters->tomax.text(), "20");
  EXPECT_EQ(orderLast[20], 5800654);
  EXPECT_EQ(mapTable[lastSlot], lastStored);
}
