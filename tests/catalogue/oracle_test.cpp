// The fast generation must give exactly what the straightforward one gives:
// the catalogue, its index, every message line and every list file line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/orderscan.h"
#include "forms/quorvane3.h"
#include "shell/generatecommand.h"
#include "support/files.h"
#include "support/programtest.h"
#include "support/straightgeneration.h"

namespace {

struct Outcome {
  std::vector<MapCode> table;
  std::vector<int> last;
  std::vector<std::string> lines;
  std::string file;
  std::string tomax;
};

class Oracle : public ProgramTest {
 protected:
  // With the fast scan when `scan` is empty.
  Outcome generateWith(const ScanMaker& scan, const std::string& lastOrder) {
    programState().catalogue = Catalogue();
    fparameters->tomax.setText(lastOrder);
    const std::size_t before = messageCount();
    run([&] { generateCommand(scan); });
    const Catalogue& catalogue = programCatalogue();
    Outcome outcome;
    outcome.table.assign(catalogue.mapTable.get(), catalogue.mapTable.get() + mapTableSize);
    outcome.last.assign(std::begin(catalogue.orderLast), std::end(catalogue.orderLast));
    outcome.lines = messages(before);
    outcome.file = readFile(fparameters->tfile.text());
    outcome.tomax = fparameters->tomax.text();
    std::remove(fparameters->tfile.text().c_str());
    return outcome;
  }

  void expectSame(const std::string& lastOrder) {
    const Outcome slow = generateWith(straightforwardScan(), lastOrder);
    const Outcome fast = generateWith(nullptr, lastOrder);
    EXPECT_TRUE(slow.table == fast.table) << lastOrder;
    EXPECT_EQ(slow.last, fast.last) << lastOrder;
    EXPECT_TRUE(slow.lines == fast.lines) << lastOrder;
    EXPECT_TRUE(slow.file == fast.file) << lastOrder;
    EXPECT_EQ(slow.tomax, fast.tomax) << lastOrder;
  }
};

}  // namespace

TEST_F(Oracle, SameListingsForEveryOrderUpTo14) {
  fparameters->tfile.setText(::testing::TempDir() + "quorvane-oracle-14.out");
  fparameters->sshow.setItemIndex(2);  // Both
  for (int last = 3; last <= 14; ++last) expectSame(std::to_string(last));
}

TEST_F(Oracle, SameCatalogueTo19AndThroughTheTableLimit) {
  fparameters->tfile.setText(::testing::TempDir() + "quorvane-oracle-19.out");
  fparameters->sshow.setItemIndex(3);  // None
  expectSame("19");
  fparameters->sabort.setChecked(true);
  expectSame("21");
  // Counting on past the limit: every order 20 map, the same messages.
  fparameters->sabort.setChecked(false);
  expectSame("21");
}

// Chunks of a few parents, scanned early by several threads, hand over at
// every kind of place: where the early scan keeps nothing, where it keeps
// what the true scan rejects, and where the two join at once.
TEST_F(Oracle, SameListingsWhateverTheChunksAndThreads) {
  fparameters->tfile.setText(::testing::TempDir() + "quorvane-oracle-chunks.out");
  fparameters->sshow.setItemIndex(2);  // Both
  const int chunkParents = OrderScan::chunkParents;
  const int helperThreads = OrderScan::helperThreads;
  const int cases[][2] = {{1, 1}, {3, 3}, {7, 1}, {64, 2}, {5, 0}};
  for (const auto& c : cases) {
    OrderScan::chunkParents = c[0];
    OrderScan::helperThreads = c[1];
    expectSame("14");
  }
  OrderScan::chunkParents = chunkParents;
  OrderScan::helperThreads = helperThreads;
}
