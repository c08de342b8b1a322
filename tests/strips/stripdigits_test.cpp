// The strip's digits read without its faces, against the full build.
#include "strips/stripdigits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "stripcases.h"
#include "strips/stripfaces.h"

namespace {

// What the full build makes of a word: its digits, or false when the word
// is no walk (the build leaves a 0 bit at a crossing unchecked).
bool builtDigits(MapCode word, int n, MapCode& digits) {
  StripFaces s;
  if (!buildStripFaces(word, n, s)) return false;
  digits = 0;
  for (int p = 0; p < 3 * n - 6; ++p) {
    if (s.walk.tt[p] != ((word >> (3 * n - 7 - p)) & 1)) return false;
  }
  for (int k = 0; k < n; ++k) digits = (digits << 1) | s.strip[k];
  return true;
}

}  // namespace

TEST(StripDigits, AreThoseOfTheBuild) {
  const char* const walks[] = {"000", "100100", "010010", "001001", "110010100", "110110010110100"};
  for (const char* bits : walks) {
    MapCode built = 0;
    MapCode read = 0;
    ASSERT_TRUE(builtDigits(codeOf(bits), orderOfBits(bits), built)) << bits;
    ASSERT_TRUE(stripDigitsOf(codeOf(bits), orderOfBits(bits), read)) << bits;
    EXPECT_EQ(read, built) << bits;
  }
}

// Every word of 3n-6 bits with n zeros, orders 3 to 9, one at a time and
// through one reader in catalogue order and shuffled: the reader starts
// each word where it differs from the one before, also after a failure.
TEST(StripDigits, AgreeWithTheBuildOnEveryWord) {
  for (int n = 3; n <= 9; ++n) {
    const int bits = 3 * n - 6;
    std::vector<MapCode> words;
    for (MapCode word = 0; word < (MapCode{1} << bits); ++word) {
      if (std::popcount(word) == 2 * n - 6) words.push_back(word);
    }
    std::sort(words.rbegin(), words.rend());
    std::vector<MapCode> shuffled = words;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(n));
    StripDigitsReader inOrder(n);
    StripDigitsReader atRandom(n);
    for (std::size_t i = 0; i < words.size(); ++i) {
      for (auto [word, reader] :
           {std::pair{words[i], &inOrder}, std::pair{shuffled[i], &atRandom}}) {
        MapCode built = 0;
        MapCode once = 0;
        MapCode read = 0;
        const bool walk = builtDigits(word, n, built);
        ASSERT_EQ(stripDigitsOf(word, n, once), walk) << n << " " << word;
        ASSERT_EQ(reader->read(word, read), walk) << n << " " << word;
        if (walk) {
          ASSERT_EQ(once, built) << n << " " << word;
          ASSERT_EQ(read, built) << n << " " << word;
        }
      }
    }
  }
}

TEST(StripDigits, RefuseOrdersOutsideThreeTo21) {
  MapCode digits = 0;
  EXPECT_FALSE(stripDigitsOf(0, 2, digits));
  EXPECT_FALSE(stripDigitsOf(0, 22, digits));
}
