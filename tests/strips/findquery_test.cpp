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

// Zeros and ones keep every reading, strips first: a whole strip, then a
// one-third strip, then a walk's bits.
TEST(FindQuery, KeepsEveryReadingOfZerosAndOnes) {
  const FindQuery order4 = parseFindQuery("100100");
  EXPECT_EQ(order4.form, Form::strip);
  ASSERT_EQ(order4.strips.size(), 1u);
  EXPECT_EQ(order4.strips[0].n, 6);
  EXPECT_TRUE(order4.codeToo);
  EXPECT_EQ(order4.code, 044u);
  EXPECT_EQ(order4.bits, 6);
  EXPECT_TRUE(parseFindQuery("000").codeToo);
  // 24 bits of order 10 are too many for a one-third strip, and no whole strip.
  const FindQuery order10 = parseFindQuery("111111100101010101010100");
  EXPECT_EQ(order10.form, Form::code);
  const FindQuery marked = parseFindQuery("100100s");
  EXPECT_EQ(marked.form, Form::strip);
  EXPECT_FALSE(marked.codeToo);
  // Nine digits: the whole strip of order 3 before a one-third strip of order 9.
  const FindQuery nine = parseFindQuery("101010101");
  ASSERT_EQ(nine.strips.size(), 2u);
  EXPECT_EQ(nine.strips[0].n, 3);
  EXPECT_EQ(nine.strips[0].digits, 05u);
  EXPECT_EQ(nine.strips[1].n, 9);
  // The 30 digits of map 10/13: a whole strip before a code of order 12.
  const FindQuery thirty = parseFindQuery("111100110011110011001111001100");
  ASSERT_EQ(thirty.form, Form::strip);
  EXPECT_EQ(thirty.strips[0].n, 10);
  EXPECT_TRUE(thirty.codeToo);
  EXPECT_EQ(thirty.bits, 30);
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
      {"11101 12342", "the back faces are missing"},
      {"11101 1 2 3 4 2", "the back faces are missing"},
      {"1010101010 1234567891012345678910", "run together"},
      {"11101 1 2 3 4 5 6 7 8 9 10", "name as many faces"},
      {"11101 1 1 3 4 2 3 4 5 5 2", "name as many faces"},
      {"11101 1 2 x 4 2 3 4 5 5 1", "face numbers follow"},
      {"1111111111111111111110", "neither a code's bits"},
      {"10101010101010101010101", "neither a code's bits"},  // 23: no tab makes a whole strip
      {"101010101010101010101011", "neither a code's bits"},  // 24 digits, copies disagree
      {"7777777777777777777777777", "more bits"},
      {"101 1 2 2 3 3 1 1 2 2 3 3 1 1 2 2 3 3 2", "9 face numbers on each side for 3 triangles"},
  };
  for (const Case& c : cases) {
    const FindQuery q = parseFindQuery(c.text);
    EXPECT_EQ(q.form, Form::none) << c.text;
    EXPECT_NE(q.problem.find(c.problem), std::string::npos) << c.text << ": " << q.problem;
  }
}

// The fields of the Identify dialog: any separators, faces of one digit run
// together, faces of two digits apart; what is wrong, named.
TEST(FindQuery, ReadsThePaperStripFields) {
  struct Case {
    const char* digits;
    const char* front;
    const char* back;
    int order;  // of the best reading; 0 for none
    const char* problem;  // a part of it
  };
  const Case cases[] = {
      {"11101", "12342", "34551", 5, ""},
      {"1 1 1 0 1", "1, 2, 3, 4, 2", "3-4-5-5-1", 5, ""},
      {"101 010 101", "", "", 3, ""},
      {"101010101 0", "", "", 3, ""},  // a glue tab
      {"1100", "10 20 30 10", "30 40 40 20", 4, ""},
      {"11101", "12342", "", 0, "the back faces are missing"},
      {"11101", "", "34551", 0, "the front faces are missing"},
      {"11121", "", "", 0, "zeros and ones"},
      {"", "", "", 0, "type the strip's digits"},
      {"1100110011", "12345678910", "1 2 3 4 5 6 7 8 9 10", 0, "run together"},
      {"11101", "1 2 3 4 2", "3 4 5 5", 0, "5 front faces but 4 back faces"},
      {"11101", "1 2 3 4 0", "3 4 5 5 1", 0, "no face number"},
  };
  for (const Case& c : cases) {
    const FindQuery q = parsePaperStrip(c.digits, c.front, c.back);
    if (c.order == 0) {
      EXPECT_EQ(q.form, Form::none) << c.digits;
      EXPECT_NE(q.problem.find(c.problem), std::string::npos) << c.digits << ": " << q.problem;
    } else {
      ASSERT_EQ(q.form, Form::strip) << c.digits << ": " << q.problem;
      EXPECT_EQ(q.strips[0].n, c.order) << c.digits;
      EXPECT_FALSE(q.codeToo);
    }
  }
  EXPECT_NE(parsePaperStrip("1010101010", "", "").note.find("glue tab"), std::string::npos);
  EXPECT_EQ(parsePaperStrip("1100110011", "", "").note, "");  // a third of order 10, no tab
}
