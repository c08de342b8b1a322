// Whole runs to the top orders: the counts of every order and the table limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/canonicalcode.h"
#include "catalogue/catalogue.h"
#include "catalogue/maplocation.h"
#include "catalogue/ordermaps.h"
#include "forms/quorvane3.h"
#include "support/programtest.h"
#include "shell/findcommand.h"

namespace {

using Lines = std::vector<std::string>;

const int typesPerOrder[] = {1,   1,    1,    3,     4,     12,     27,     82,     228,
                             733, 2282, 7528, 24834, 83898, 285357, 983244, 3412420};

bool contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A map of order 20 past the table's last one: an ear on the last map of
// order 19 whose largest reading is smaller than every stored one.
MapCode mapPastTheTable() {
  const MapCode parent = programCatalogue().mapTable[programCatalogue().orderLast[19]];
  for (int k = 0; k < codeBits(19); ++k) {
    if (((parent >> k) & 1) != 0) continue;
    const MapCode child =
        ((parent >> (k + 1)) << (k + 4)) | (MapCode{9} << k) | (parent & ((MapCode{1} << k) - 1));
    if (canonicalCode(child, codeBits(20)) < programCatalogue().mapTable[lastSlot]) return child;
  }
  return 0;
}

}  // namespace

using FullCatalogue = ProgramTest;

TEST_F(FullCatalogue, CountsEveryOrderUpTo19) {
  generate(19);
  const Lines lines = messages();
  for (int n = 4; n <= 19; ++n) {
    EXPECT_EQ(programCatalogue().orderLast[n] - programCatalogue().orderLast[n - 1],
              typesPerOrder[n - 3])
        << n;
    EXPECT_TRUE(contains(lines, std::to_string(typesPerOrder[n - 3]) + " types.")) << n;
  }
  EXPECT_EQ(programCatalogue().orderLast[19], 4800655);
  for (const auto& line : lines) EXPECT_EQ(line.find("Table limit"), std::string::npos);

  // Maps of order 19 from readings turned and turned round.
  const int bits = codeBits(19);
  for (int index = programCatalogue().orderLast[18] + 1; index <= programCatalogue().orderLast[19];
       index += 9973) {
    const int s = index % bits;
    MapCode reading = ((programCatalogue().mapTable[index] >> s) |
                       (programCatalogue().mapTable[index] << (bits - s))) &
                      ((MapCode{1} << bits) - 1);
    if (index % 2 == 0) reading = reverseBits(reading, bits - 1);
    EXPECT_EQ(locateCode(programCatalogue(), reading, bits).index, index);
  }
}

TEST_F(FullCatalogue, StopsAtTheTableLimitWhenAborting) {
  fparameters->sabort.setChecked(true);
  generate(21);
  const Lines lines = messages();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], "Order 20: ");
  EXPECT_EQ(lines.back(), "Table limit (5800655) reached at #999999");
  EXPECT_EQ(fparameters->tomax.text(), "20");
  EXPECT_EQ(programCatalogue().orderLast[20], 5800654);
  EXPECT_TRUE(programCatalogue().ready);
  const MapCode lastStored = programCatalogue().mapTable[lastSlot];

  // Past the table's last map, order 20 goes on uncounted.
  const MapCode past = mapPastTheTable();
  ASSERT_NE(past, 0u);
  EXPECT_EQ(locateCode(programCatalogue(), past, 0).outcome, MapLookup::beyondTableLimit);
  EXPECT_EQ(locateNumber(programCatalogue(), 20, 999999).index, lastSlot);
  EXPECT_EQ(locateNumber(programCatalogue(), 20, 1000000).outcome, MapLookup::beyondTableLimit);
  EXPECT_EQ(locateNumber(programCatalogue(), 20, 99999999).outcome, MapLookup::beyondTableLimit);
  char pastText[32];
  std::snprintf(pastText, sizeof pastText, "%llo", static_cast<unsigned long long>(past));
  std::size_t mark = messageCount();
  run([&] { findMapCommand(pastText); });
  EXPECT_EQ(messages(mark), Lines{std::string("Not found: ") + pastText +
                                  " lies beyond the table limit: the table holds the first 999999 "
                                  "maps of order 20 (Generate with Abort at limit off counts them "
                                  "all); Flex... (Ctrl+E) can still flex it from its code."});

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
  EXPECT_EQ(programCatalogue().orderLast[20], 5800654);
  EXPECT_EQ(programCatalogue().mapTable[lastSlot], lastStored);

  // Counted, the order's maps have an end.
  EXPECT_EQ(programCatalogue().orderTypes[20], 11944614);
  EXPECT_EQ(locateNumber(programCatalogue(), 20, 11944614).outcome, MapLookup::beyondTableLimit);
  EXPECT_EQ(locateNumber(programCatalogue(), 20, 11944615).outcome, MapLookup::outOfRange);
  mark = messageCount();
  run([&] { findMapCommand(pastText); });
  run([] { findMapCommand("20/11944615"); });
  EXPECT_EQ(messages(mark),
            (Lines{std::string("Not found: ") + pastText +
                       " lies beyond the table limit: the table holds the first 999999 of the "
                       "11944614 maps of order 20; Flex... (Ctrl+E) can still flex it from "
                       "its code.",
                   "Not found: 20/11944615: order 20 has 11944614 maps, numbered from 1."}));
}

// One order found straight from its parents, without a table of its own,
// gives the maps, numbers and indices a Generate gives: order 20 crosses the
// table's end, after which its maps have no index.
TEST(OneOrder, IsTheOrderAGenerateFinds) {
  struct Seen {
    std::uint64_t hash = 14695981039346656037ull;
    int maps = 0;
    int lastIndexed = 0;  // the number of the last map with an index
    void add(std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; }
  };
  const auto record = [](Seen& seen) {
    return [&seen](const OrderMaps& run) {
      for (std::size_t i = 0; i < run.count; ++i) {
        const int k = static_cast<int>(i);
        const int number = run.firstNumber + k;
        const int index = run.firstIndex == 0 ? 0 : run.firstIndex + k;
        seen.add(run.codes[i]);
        seen.add(static_cast<std::uint64_t>(number) << 32 | static_cast<std::uint32_t>(index));
        ++seen.maps;
        if (index != 0) seen.lastIndexed = number;
      }
    };
  };
  for (const int n : {4, 12, maxOrder - 1}) {
    SCOPED_TRACE(n);
    Seen generated;
    Seen alone;
    Catalogue a;
    visitOrderMaps(a, n, n, record(generated));
    Catalogue b;
    visitOneOrder(b, n, record(alone));
    EXPECT_EQ(alone.maps, generated.maps) << n;
    EXPECT_EQ(alone.hash, generated.hash) << n;
    EXPECT_EQ(alone.lastIndexed, generated.lastIndexed) << n;
    // The table's last slot holds map 999,999 of order 20.
    if (n == maxOrder - 1) EXPECT_EQ(alone.lastIndexed, 999999);
  }
}
