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
  // The whole strip ranks first.
  const std::vector<StripText> strips = stripTextsOf("111010001011101", {}, {}, problem);
  ASSERT_EQ(strips.size(), 2u) << problem;
  EXPECT_EQ(strips[0].n, 5);
  EXPECT_EQ(strips[0].digits, 035u);
  EXPECT_EQ(strips[0].reading, wholeStripReading);
  EXPECT_EQ(strips[1].n, 15);
  EXPECT_EQ(strips[1].reading, oneThirdReading);
  // With the faces of every triangle, the middle copy's front and back
  // exchanged. They name 5 faces, too few for order 15: only the whole strip
  // stays.
  const std::vector<int> front = {1, 2, 3, 4, 2, 3, 4, 5, 5, 1, 1, 2, 3, 4, 2};
  const std::vector<int> back = {3, 4, 5, 5, 1, 1, 2, 3, 4, 2, 3, 4, 5, 5, 1};
  const std::vector<StripText> withFaces = stripTextsOf("111010001011101", front, back, problem);
  ASSERT_EQ(withFaces.size(), 1u) << problem;
  EXPECT_EQ(withFaces[0].n, 5);
  EXPECT_EQ(withFaces[0].frontFaces, (std::vector<int>{1, 2, 3, 4, 2}));
  EXPECT_EQ(withFaces[0].backFaces, (std::vector<int>{3, 4, 5, 5, 1}));
}

TEST(StripText, SaysWhyDigitsAndFacesFitNoStrip) {
  std::string problem;
  EXPECT_TRUE(stripTextsOf("10", {}, {}, problem).empty());
  EXPECT_NE(problem.find("3 to 21 digits"), std::string::npos);
  // Faces of a whole strip whose copies disagree.
  std::vector<int> front;
  std::vector<int> back;
  for (int k = 0; k < 24; ++k) front.push_back(k % 8 + 1 + (k / 8) % 2);
  for (int k = 24; k < 48; ++k) back.push_back(k % 8 + 1 + (k / 8) % 2);
  EXPECT_TRUE(stripTextsOf("101010101010101010101010", front, back, problem).empty());
  EXPECT_NE(problem.find("three copies"), std::string::npos) << problem;
  // One side only, or sides of different lengths.
  EXPECT_TRUE(stripTextsOf("11101", {1, 2, 3, 4, 2}, {}, problem).empty());
  EXPECT_EQ(problem, "the back faces are missing: give the number on the back of each triangle too");
  EXPECT_TRUE(stripTextsOf("11101", {1, 2, 3, 4, 2}, {3, 4, 5, 5}, problem).empty());
  EXPECT_NE(problem.find("5 front faces but 4 back faces"), std::string::npos) << problem;
}

// 3n + 1 digits are a whole strip with its glue tab counted at one end; its
// faces, when typed, are left out with it.
TEST(StripText, LeavesOutAGlueTab) {
  std::string problem;
  // Order 3's straight strip and one more triangle at the end.
  std::vector<StripText> strips = stripTextsOf("1010101010", {}, {}, problem);
  ASSERT_FALSE(strips.empty()) << problem;
  EXPECT_EQ(strips[0].n, 3);
  EXPECT_EQ(strips[0].reading, glueTabReading);
  EXPECT_EQ(strips.back().n, 10);  // and a one-third strip of order 10
  EXPECT_EQ(glueTabNote("1010101010"),
            "10 digits look like a whole strip of order 3 (9 triangles) with its glue tab "
            "counted; the last digit was left out as the tab");
  // The tab at the start, with faces on every triangle, the tab's too.
  const std::vector<int> front = {9, 1, 2, 2, 3, 3, 1, 1, 2, 2};
  const std::vector<int> back = {9, 3, 3, 1, 1, 2, 2, 3, 3, 1};
  strips = stripTextsOf("0101010101", front, back, problem);
  ASSERT_EQ(strips.size(), 1u) << problem;
  EXPECT_EQ(strips[0].n, 3);
  EXPECT_EQ(strips[0].frontFaces, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(strips[0].backFaces, (std::vector<int>{3, 3, 1}));
  EXPECT_NE(glueTabNote("1110101010").find("not three copies"), std::string::npos);
  EXPECT_EQ(glueTabNote("101010101"), "");
}
