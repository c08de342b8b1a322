// Reading the text of Find map: every form, the ways a text of zeros and
// ones is read, and the texts that are none of the forms.
#include "strips/findquery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Form = FindQuery::Form;

TEST(FindQuery, ReadsEveryForm) {
  struct Case {
    const char* text;
    Form form;
    long long value;  // index, number, code or the one-third strip's digits
    int bitsOrOrder;  // bits of a code, order of N/K or of the strip
  };
  const Case cases[] = {
      {"#12", Form::index, 12, 0},
      {"  # 7 ", Form::index, 7, 0},
      {"9/8", Form::orderNumber, 8, 9},
      {"19 / 3412420", Form::orderNumber, 3412420, 19},
      {"624", Form::code, 0624, 0},
      {"624o", Form::code, 0624, 0},
      {"0", Form::code, 0, 0},  // too short for bits or a strip: octal
      {"0o", Form::code, 0, 0},
      {"110010100", Form::code, 0624, 9},  // a walk's bits
      {"001010011B", Form::code, 0123, 9},
      {"11101", Form::strip, 035, 5},
      {"101s", Form::strip, 05, 3},
      {"1100", Form::strip, 014, 4},
      {"110011", Form::strip, 063, 6},  // 3n-6 digits, but not n zeros
      {"111111111111111111111", Form::strip, 0x1FFFFF, 21},
      {"101010101010101010101010", Form::strip, 0252, 8},  // a whole strip of order 8
      {"100001", Form::strip, 041, 6},  // a code's counts but no walk: strip digits
      {"100000001", Form::strip, 0401, 9},
  };
  for (const Case& c : cases) {
    const FindQuery q = parseFindQuery(c.text);
    ASSERT_EQ(q.form, c.form) << c.text << ": " << q.problem;
    switch (c.form) {
      case Form::index:
        EXPECT_EQ(q.index, c.value) << c.text;
        break;
      case Form::orderNumber:
        EXPECT_EQ(q.order, c.bitsOrOrder) << c.text;
        EXPECT_EQ(q.number, c.value) << c.text;
        break;
      case Form::code:
        EXPECT_EQ(q.code, static_cast<MapCode>(c.value)) << c.text;
        EXPECT_EQ(q.bits, c.bitsOrOrder) << c.text;
        break;
      case Form::strip:
        ASSERT_FALSE(q.strips.empty()) << c.text;
        EXPECT_EQ(q.strips.back().digits, static_cast<MapCode>(c.value)) << c.text;
        EXPECT_EQ(q.strips.back().n, c.bitsOrOrder) << c.text;
        break;
      case Form::none:
        break;
    }
  }
}

// Zeros and ones that are both a walk's bits and a strip's length are taken
// as the code, and say that strip digits were possible.
TEST(FindQuery, TellsBitsFromStripDigits) {
  const FindQuery order4 = parseFindQuery("100100");
  EXPECT_EQ(order4.form, Form::code);
  EXPECT_EQ(order4.bits, 6);
  EXPECT_TRUE(order4.couldBeStrip);
  EXPECT_TRUE(parseFindQuery("000").couldBeStrip);
  // 24 bits of order 10 are too many for a one-third strip, and no whole strip.
  const FindQuery order10 = parseFindQuery("111111100101010101010100");
  EXPECT_EQ(order10.form, Form::code);
  EXPECT_FALSE(order10.couldBeStrip);
  EXPECT_EQ(parseFindQuery("100100s").form, Form::strip);
  // Nine digits: a one-third strip of order 9 and the whole strip of order 3.
  const FindQuery nine = parseFindQuery("101010101s");
  ASSERT_EQ(nine.strips.size(), 2u);
  EXPECT_EQ(nine.strips[0].n, 9);
  EXPECT_EQ(nine.strips[1].n, 3);
  EXPECT_EQ(nine.strips[1].digits, 05u);
}

TEST(FindQuery, ReadsFaceNumbersAfterStripDigits) {
  struct Case {
    const char* text;
    std::vector<int> front, back;
  };
  const Case cases[] = {
      {"11101 1 2 3 4 2 3 4 5 5 1", {1, 2, 3, 4, 2}, {3, 4, 5, 5, 1}},
      {"11101 1,2,3,4,2 / 3,4,5,5,1", {1, 2, 3, 4, 2}, {3, 4, 5, 5, 1}},
      {"11101 12342 34551", {1, 2, 3, 4, 2}, {3, 4, 5, 5, 1}},
      {"1100 10 20 30 10 30 40 40 20", {10, 20, 30, 10}, {30, 40, 40, 20}},
      // A whole strip of order 3 with every triangle's faces; the middle
      // copy is turned over.
      {"101010101 1 2 2 3 3 1 1 2 2 3 3 1 1 2 2 3 3 1", {1, 2, 2}, {3, 3, 1}},
  };
  for (const Case& c : cases) {
    const FindQuery q = parseFindQuery(c.text);
    ASSERT_EQ(q.form, Form::strip) << c.text << ": " << q.problem;
    EXPECT_EQ(q.strips.back().frontFaces, c.front) << c.text;
    EXPECT_EQ(q.strips.back().backFaces, c.back) << c.text;
  }
}

TEST(FindQuery, SaysWhyATextIsNoneOfTheForms) {
  struct Case {
    const char* text;
    const char* problem;  // a part of it
  };
  const Case cases[] = {
      {"", "nothing"},
      {"hello", ""},
      {"#x", "# and a number"},
      {"#-3", "# and a number"},
      {"628o", "0 to 7"},
      {"102b", "zeros and ones"},
      {"11101 1 2 3", "a face number for each side"},
      {"11101 1 2 3 4 5 6 7 8 9 10", "name as many faces"},
      {"11101 1 1 3 4 2 3 4 5 5 2", "name as many faces"},
      {"11101 1 2 x 4 2 3 4 5 5 1", "face numbers follow"},
      {"1010101010101010101010", "neither a code's bits"},
      {"101010101010101010101011", "neither a code's bits"},  // 24 digits, copies disagree
      {"7777777777777777777777777", "more bits"},
      {"101 1 2 2 3 3 1 1 2 2 3 3 1 1 2 2 3 3 2", "a face number for each side"},
  };
  for (const Case& c : cases) {
    const FindQuery q = parseFindQuery(c.text);
    EXPECT_EQ(q.form, Form::none) << c.text;
    EXPECT_NE(q.problem.find(c.problem), std::string::npos) << c.text << ": " << q.problem;
  }
}
