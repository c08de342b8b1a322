#include "catalogue/listfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/maplinetext.h"
#include "support/files.h"

namespace {

std::string line(int index, int number, MapCode code, int top) {
  char text[mapLineCapacity];
  return std::string(text, formatMapLine(text, index, number, code, top)) + "\n";
}

}  // namespace

// Maps in the table, runs broken by text and by jumps, maps past the table's
// end, enough of them to fill many batches and blocks: the file reads as
// if every line had been written one by one.
TEST(ListFileTest, WritesTableMapsAndMapsPastTheEndInOrder) {
  const std::string name = ::testing::TempDir() + "quorvane-listfile.out";
  constexpr int many = 200000;
  Catalogue catalogue;
  MapCode* mapTable = catalogue.mapTable.get();
  for (int i = 1; i <= many; ++i) mapTable[i] = (MapCode(i) * 0x9E3779B97F4A7C15ull) >> 9;
  std::string expected;
  {
    std::vector<std::string> failures;
    ListFile file(name, mapTable, [&](const std::string& line) { failures.push_back(line); });
    const auto tableRun = [&](int index, int number, int count, int top) {
      file.writeMaps(index, number, count, top);
      for (int i = 0; i < count; ++i)
        expected += line(index + i, number + i, mapTable[index + i], top);
    };
    file.write("Order %d\n", 19);
    expected += "Order 19\n";
    tableRun(1, 1, 999, 54);
    tableRun(1000, 1000, 1, 54);
    tableRun(1002, 1001, 3998, 54);         // a jump in the index
    tableRun(5000, 5007, many - 5000, 54);  // one in the number
    file.write("Order %d\n", 20);
    expected += "Order 20\n";
    tableRun(7, 1, 3, 56);
    for (int k = 4; k < 70000 + 4; ++k) {
      const MapCode code = (MapCode(k) * 0xC2B2AE3D27D4EB4Full) >> 7;
      file.writeUnstoredMap(lastSlot, k, code, 56);
      expected += line(lastSlot, k, code, 56);
    }
    EXPECT_TRUE(file.close());
    EXPECT_TRUE(failures.empty());
  }
  EXPECT_TRUE(readFile(name) == expected);
  std::remove(name.c_str());
}
