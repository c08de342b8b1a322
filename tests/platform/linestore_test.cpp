#include "platform/linestore.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/showformat.h"

namespace {

std::string show(const platform::PackedLine& line) { return showPacked(line); }

// Lines added in the ways a listing adds them, read back in order.
TEST(LineStore, GivesBackEveryLineAsAdded) {
  platform::LineStore store;
  store.format = showFormat();
  std::vector<std::string> expected;
  auto text = [&](const std::string& s) {
    store.add(s);
    expected.push_back(s);
  };
  auto packed = [&](std::int32_t a, std::int32_t b, std::uint64_t c) {
    store.addPacked({a, b, c});
    expected.push_back(show({a, b, c}));
  };

  text("Order 3");
  packed(1, 1, 0);
  text("");
  for (int i = 0; i < 5; ++i) packed(10 + i, 1 + i, 0xFFFF'FFFF'FFFF'FFF0u + i);
  text("Table limit (5800655) reached at #3");
  text("Continuing just counting...");
  // Past the table's end the index stays while the number goes on.
  for (int i = 0; i < 4; ++i) packed(14, 4 + i, 100u + i);
  // A line that follows on from none of these starts afresh, with no text between.
  packed(14, 1, 7);
  packed(20, 2, 8);
  packed(21, 3, 9);
  packed(21, 4, 10);
  packed(-5, 5, 11);
  packed(INT32_MAX, INT32_MAX, 12);
  packed(INT32_MAX, INT32_MIN, 13);
  text(std::string(300'000, 'x'));
  text("last");

  ASSERT_EQ(store.count(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(store.line(i), expected[i]) << i;
  EXPECT_THROW(store.line(expected.size()), std::out_of_range);
}

// The address sanitizer's allocator keeps its own books, which malloc's
// statistics do not see.
#ifdef __SANITIZE_ADDRESS__
constexpr bool heapIsMalloc = false;
#else
constexpr bool heapIsMalloc = true;
#endif

std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// A listing of two million maps over a few orders: what the store says it
// holds is what the heap gave it, and that stays within 32 bytes a line.
TEST(LineStore, AListingLineCostsAtMost32Bytes) {
  const std::size_t before = heapInUse();
  std::size_t listed = 0;
  {
    platform::LineStore store;
    int index = 0;
    for (int order = 3; order <= 20; ++order) {
      store.add("Order " + std::to_string(order));
      const int types = order < 20 ? 1 << (order - 2) : 2'000'000;
      for (int number = 1; number <= types; ++number) {
        store.addPacked({++index, number, static_cast<std::uint64_t>(index) * 7});
      }
      listed += static_cast<std::size_t>(types);
      store.add(std::to_string(types) + " types.");
    }
    EXPECT_LE(store.memoryUsed(), 32 * listed);
    if (heapIsMalloc) {
      const std::size_t grown = heapInUse() - before;
      EXPECT_LE(grown, 32 * listed);
      EXPECT_GE(store.memoryUsed(), grown * 9 / 10);
      EXPECT_LE(store.memoryUsed(), grown * 11 / 10);
    }
  }
  EXPECT_GT(listed, 2'000'000u);
}

}  // namespace
