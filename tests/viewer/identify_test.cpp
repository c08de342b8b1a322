// Identifying paper flexagons: every map's whole strip as someone would type
// it off the paper, from any triangle, either way, either side, with or
// without the glue tab, its faces named with numbers of two digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "strips/stripfaces.h"
#include "viewer/mapmatches.h"
#include "viewertest.h"

namespace {

// A strip as typed: one digit and two faces per triangle.
struct TypedStrip {
  std::string digits;
  std::vector<int> front, back;
};

// The whole strip of map `index` read off the paper. The strip closes on
// itself, an odd one with a half twist, so a triangle one third further on
// is the same triangle turned over when n is odd; reading starts anywhere.
TypedStrip paperStrip(int index, std::mt19937& random) {
  const Catalogue& catalogue = programCatalogue();
  const int n = catalogue.orderOfIndex(index);
  StripFaces s;
  EXPECT_TRUE(buildStripFaces(catalogue.mapTable[index], n, s));
  const int start = static_cast<int>(random() % (2 * n));
  const bool tab = random() % 2 == 0;
  TypedStrip typed;
  for (int k = 0; k < 3 * n; ++k) {
    const int p = start + k;
    const int j = p % n;
    const bool turned = n % 2 == 1 && (p / n) % 2 == 1;
    typed.digits += (s.strip[j] != 0) != turned ? '1' : '0';
    typed.front.push_back(turned ? s.lowerFaces[j] : s.upperFaces[j]);
    typed.back.push_back(turned ? s.upperFaces[j] : s.lowerFaces[j]);
  }
  if (random() % 2 == 0) {  // read from the other end
    std::reverse(typed.digits.begin(), typed.digits.end());
    std::reverse(typed.front.begin(), typed.front.end());
    std::reverse(typed.back.begin(), typed.back.end());
  }
  if (random() % 2 == 0) {  // seen from the other side
    for (char& c : typed.digits) c = c == '1' ? '0' : '1';
    std::swap(typed.front, typed.back);
  }
  if (tab) {  // the glue tab counted at one end, with whatever it shows
    const bool atStart = random() % 2 == 0;
    const char digit = random() % 2 == 0 ? '0' : '1';
    const int face = static_cast<int>(random() % n) + 1;
    typed.digits.insert(atStart ? typed.digits.begin() : typed.digits.end(), digit);
    typed.front.insert(atStart ? typed.front.begin() : typed.front.end(), face);
    typed.back.insert(atStart ? typed.back.begin() : typed.back.end(), face % n + 1);
  }
  return typed;
}

// Faces named by numbers of two digits, in a random order, with random separators.
std::string facesText(const std::vector<int>& faces, const std::vector<int>& names,
                      std::mt19937& random) {
  static const char* const separators[] = {" ", ", ", ";", "  "};
  std::string text;
  for (const int face : faces) {
    if (!text.empty()) text += separators[random() % 4];
    text += std::to_string(names[face]);
  }
  return text;
}

class IdentifyTest : public ViewerTest {};

}  // namespace

TEST_F(IdentifyTest, IdentifiesEveryMapOfOrders3To10FromItsPaperStrip) {
  std::mt19937 random(20);
  std::vector<int> names(90);
  std::iota(names.begin(), names.end(), 10);
  for (int index = 1; index <= programCatalogue().orderLast[10]; ++index) {
    std::shuffle(names.begin(), names.end(), random);
    const TypedStrip typed = paperStrip(index, random);
    const std::string front = facesText(typed.front, names, random);
    const std::string back = facesText(typed.back, names, random);
    const MapMatches found = identifyPaperStrip(programCatalogue(), typed.digits, front, back, {});
    ASSERT_FALSE(found.matches.empty())
        << index << ": " << typed.digits << " | " << front << " | " << back << ": "
        << found.failure;
    EXPECT_EQ(found.matches.front().index, index)
        << typed.digits << " | " << front << " | " << back;
  }
}
