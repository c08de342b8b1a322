// What typed strip digits stand for: one third of a strip, or a whole strip
// brought to its first third, with the faces of the typed triangles.
#include "strips/striptext.h"

#include <gtest/gtest.h>

TEST(StripText, TellsWholeStripsByTheirCopies) {
  EXPECT_TRUE(isWholeStrip("101010101"));      // order 3, the middle copy turned over
  EXPECT_FALSE(isWholeStrip("101101101"));     // three equal copies of an odd strip
  EXPECT_TRUE(isWholeStrip("110011001100"));   // order 4: three equal copies
  EXPECT_FALSE(isWholeStrip("110000111100"));  // order 4 turned over in the middle
  EXPECT_FALSE(isWholeStrip("1100110011"));    // not three times a length
  EXPECT_FALSE(isWholeStrip("000000"));        // order 2 is no order
}

TEST(StripText, BringsAWholeStripAndItsFacesToTheFirstThird) {
  std::string problem;
  // Order 5's strip 11101 whole: the odd middle copy reads 00010. Fifteen
  // digits are also a one-third strip of order 15.
  const std::vector<StripText> strips = stripTextsOf("111010001011101", {}, problem);
  ASSERT_EQ(strips.size(), 2u) << problem;
  EXPECT_EQ(strips[0].n, 15);
  EXPECT_EQ(strips[1].n, 5);
  EXPECT_EQ(strips[1].digits, 035u);
  // With the faces of every triangle, the middle copy's front and back
  // exchanged. They name 5 faces, too few for order 15: only the whole strip
  // stays.
  const std::vector<int> faces = {1, 2, 3, 4, 2, 3, 4, 5, 5, 1, 1, 2, 3, 4, 2,
                                  3, 4, 5, 5, 1, 1, 2, 3, 4, 2, 3, 4, 5, 5, 1};
  const std::vector<StripText> withFaces = stripTextsOf("111010001011101", faces, problem);
  ASSERT_EQ(withFaces.size(), 1u) << problem;
  EXPECT_EQ(withFaces[0].n, 5);
  EXPECT_EQ(withFaces[0].frontFaces, (std::vector<int>{1, 2, 3, 4, 2}));
  EXPECT_EQ(withFaces[0].backFaces, (std::vector<int>{3, 4, 5, 5, 1}));
}

TEST(StripText, SaysWhyDigitsAndFacesFitNoStrip) {
  std::string problem;
  EXPECT_TRUE(stripTextsOf("10", {}, problem).empty());
  EXPECT_NE(problem.find("3 to 21 digits"), std::string::npos);
  // Faces of a whole strip whose copies disagree.
  std::vector<int> faces;
  for (int k = 0; k < 48; ++k) faces.push_back(k % 8 + 1 + (k / 8) % 2);
  EXPECT_TRUE(stripTextsOf("101010101010101010101010", faces, problem).empty());
  EXPECT_NE(problem.find("three copies"), std::string::npos) << problem;
}
