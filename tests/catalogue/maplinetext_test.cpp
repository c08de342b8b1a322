#include "catalogue/maplinetext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/mapcode.h"

namespace {

// The line as the general formatter writes it.
std::string reference(int index, int number, MapCode code, int top) {
  std::string bits;
  for (int k = top; k >= 0; --k) bits += ((code >> k) & 1) != 0 ? '1' : '0';
  char line[160];
  std::snprintf(line, sizeof line, "%4d %4d %s (%lloo)", index, number, bits.c_str(),
                static_cast<unsigned long long>(code));
  return line;
}

}  // namespace

TEST(MapLineText, BothFormattersWriteWhatPrintfWrites) {
  struct Case {
    int index;
    int number;
    MapCode code;
    int top;
  };
  // In sequence, as a listing sends them: counting up across new digits,
  // repeats and jumps, codes of every width, bits above the top ignored in
  // the bits but not in the octal value.
  std::vector<Case> cases = {
      {1, 1, 0, 2},
      {2, 1, 044, 5},
      {3, 1, 0624, 8},
      {9, 8, 07124, 11},
      {10, 9, 06464, 11},
      {11, 10, 06314, 11},
      {11, 10, 06314, 11},
      {999, 999, 1, 56},
      {1000, 1000, ~MapCode{0} >> 7, 56},
      {9999, 9999, 7, 20},
      {10000, 10000, 8, 20},
      {99999, 3, MapCode{1} << 56, 56},
      {100000, 4, 0777, 5},
      {5800654, 999999, 0x1FFFFFFFFFFFFFFull, 56},
      {5800655, 1000000, 0123456701234567012ull, 56},
      {42, 7, ~MapCode{0}, 63},
      {-3, 0, 1, 0},
  };
  for (int i = 1; i < 1200; i += 7)
    cases.push_back({i, i, MapCode(i) * 0x9E3779B9u, 3 * (i % 19) + 2});
  // Both ways of making the digits, where the processor has the vector one.
  const bool vectors = MapLineFormatter::useVectors;
  for (const bool useVectors : {vectors, false}) {
    MapLineFormatter::useVectors = useVectors;
    MapLineFormatter formatter;
    for (const auto& c : cases) {
      const std::string expected = reference(c.index, c.number, c.code, c.top);
      char direct[mapLineCapacity];
      char counted[mapLineCapacity];
      EXPECT_EQ(std::string(direct, formatMapLine(direct, c.index, c.number, c.code, c.top)),
                expected);
      EXPECT_EQ(std::string(counted, formatter.format(counted, c.index, c.number, c.code, c.top)),
                expected)
          << (useVectors ? "vectors" : "plain");
    }
  }
  MapLineFormatter::useVectors = vectors;
}
