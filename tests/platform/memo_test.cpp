/*
 * Checks finding, selecting, copying and clearing in a log that mixes text lines with packed ones.
 * Positions are a line and a column counted from 0, so the expected values hang on the exact order
 * and wording of the lines the fixture adds. A find starts from the current selection and leaves
 * its match selected, which lets one find carry on from another.
 */
#include "platform/memo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/showformat.h"

namespace {

using platform::Memo;
using platform::TextPosition;
using Found = Memo::FindResult;

// A log as the program writes it: text lines with packed listing lines
// between them, which read as "index number code".
class MemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Packed lines are searched and copied as the text this format makes of them.
    memo.lines.format = showFormat();
    memo.add("Quorvane");                                                   // 0
    memo.add("Order 3");                                                    // 1
    memo.addPacked({1, 1, 0});                                              // 2: "1 1 0"
    for (int i = 0; i < 5; ++i) memo.addPacked({10 + i, 1 + i, 100u + i});  // 3..7
    memo.add("Table limit (5800655) reached at #3");                        // 8
    memo.add("abc ABC abc");                                                // 9
    memo.add("aaaa");                                                       // 10
    memo.addPacked({20, 7, 5800655});                                       // 11: "20 7 5800655"
  }

  Memo memo{"tty1", {}};
};

TEST_F(MemoTest, FindGoesForwardAndBackAndRoundTheEnds) {
  struct Case {
    const char* what;
    TextPosition anchor, caret;  // the selection before
    std::string text;
    bool matchCase;
    bool forward;
    Found result;
    TextPosition at;  // where the new selection starts
  };
  // A forward find from a selection starts one column after the selection's start, not at its end:
  // with 0 to 2 of "aaaa" selected, "aa" is next found at 1. With nothing selected, a match right
  // at the caret counts. Going back, the match must start before the selection does, whichever end
  // the caret is on.
  const Case cases[] = {
      {"first, from the top", {0, 0}, {0, 0}, "abc", false, true, Found::found, {9, 0}},
      {"next, either case", {9, 0}, {9, 3}, "abc", false, true, Found::found, {9, 4}},
      {"next, case matched", {9, 0}, {9, 3}, "abc", true, true, Found::found, {9, 8}},
      {"previous", {9, 8}, {9, 11}, "abc", false, false, Found::found, {9, 4}},
      {"previous, selected backwards", {9, 11}, {9, 8}, "abc", false, false, Found::found, {9, 4}},
      {"forward wraps to the top",
       {9, 8},
       {9, 11},
       "abc",
       true,
       true,
       Found::foundAfterWrapping,
       {9, 0}},
      {"back wraps to the end",
       {9, 0},
       {9, 3},
       "abc",
       true,
       false,
       Found::foundAfterWrapping,
       {9, 8}},
      {"the only one finds itself",
       {0, 0},
       {0, 8},
       "QUORVANE",
       false,
       true,
       Found::foundAfterWrapping,
       {0, 0}},
      {"overlapping", {10, 0}, {10, 2}, "aa", false, true, Found::found, {10, 1}},
      {"in a packed line", {0, 0}, {0, 0}, "12 3 10", false, true, Found::found, {5, 0}},
      {"digits in a text line and a packed one",
       {8, 0},
       {8, 0},
       "5800655",
       false,
       true,
       Found::found,
       {8, 13}},
      {"next of those is packed", {8, 13}, {8, 20}, "5800655", false, true, Found::found, {11, 5}},
      {"letters pass packed lines by",
       {2, 0},
       {2, 0},
       "reached at #",
       false,
       true,
       Found::found,
       {8, 22}},
      {"caret is a start", {9, 4}, {9, 4}, "ABC", true, true, Found::found, {9, 4}},
  };
  for (const Case& c : cases) {
    memo.select(c.anchor, c.caret);
    EXPECT_EQ(memo.find({c.text, c.matchCase}, c.forward), c.result) << c.what;
    EXPECT_EQ(memo.selectionStart(), c.at) << c.what;
    EXPECT_EQ(memo.selectionEnd(), (TextPosition{c.at.line, c.at.column + c.text.size()}))
        << c.what;
  }
}

TEST_F(MemoTest, WhatIsNotThereLeavesTheSelection) {
  for (const char* text : {"xyz", "abcd", "1 1 0 ", "", "Table limit (5800656)"}) {
    for (const bool forward : {true, false}) {
      memo.select({9, 4}, {9, 7});
      EXPECT_EQ(memo.find({text, false}, forward), Found::notFound) << text;
      EXPECT_EQ(memo.anchor(), (TextPosition{9, 4}));
      EXPECT_EQ(memo.caret(), (TextPosition{9, 7}));
    }
  }
  // The loop left the only "ABC" selected, so the search goes all the way round and comes back to
  // it.
  EXPECT_EQ(memo.find({"ABC", true}, true), Found::foundAfterWrapping);
  memo.clear();
  EXPECT_EQ(memo.find({"abc", false}, true), Found::notFound);
}

// Far more lines than one block of text: the finds are read block by block.
TEST(MemoFind, CrossesBlocksOfText) {
  Memo memo{"tty1", {}};
  memo.lines.format = showFormat();
  memo.add("start");
  // Packed line i lands on line i here, and on 600,001 + i in the second run; the closing 7 or 8
  // tells the runs apart.
  for (int i = 1; i <= 600'000; ++i) memo.addPacked({i, i, 7});
  memo.add("middle");
  for (int i = 1; i <= 600'000; ++i) memo.addPacked({i, i, 8});
  memo.add("end");
  ASSERT_EQ(memo.find({"middle", false}, true), Found::found);
  EXPECT_EQ(memo.selectionStart(), (TextPosition{600'001, 0}));
  ASSERT_EQ(memo.find({"599999 599999 8", false}, true), Found::found);
  EXPECT_EQ(memo.selectionStart(), (TextPosition{600'001 + 599'999, 0}));
  ASSERT_EQ(memo.find({"599999 599999 7", false}, false), Found::found);
  EXPECT_EQ(memo.selectionStart(), (TextPosition{599'999, 0}));
  ASSERT_EQ(memo.find({"END", false}, false), Found::foundAfterWrapping);
  EXPECT_EQ(memo.selectionStart(), (TextPosition{1'200'002, 0}));
}

TEST_F(MemoTest, SelectedTextIsAnyPartOfTheLines) {
  struct Case {
    TextPosition anchor, caret;
    std::string text;
  };
  const Case cases[] = {
      {{9, 4}, {9, 7}, "ABC"},
      {{9, 7}, {9, 4}, "ABC"},
      {{9, 8}, {10, 2}, "abc\naa"},
      {{9, 8}, {9, 99}, "abc"},
      {{9, 0}, {11, 0}, "abc ABC abc\naaaa\n"},
      {{2, 2}, {3, 3}, "1 0\n10 "},
      {{9, 99}, {10, 1}, "\na"},
      {{9, 5}, {9, 5}, ""},
      {{11, 3}, {40, 0}, "7 5800655"},
  };
  std::string text;
  for (const Case& c : cases) {
    memo.select(c.anchor, c.caret);
    EXPECT_TRUE(memo.selectedText(text));
    EXPECT_EQ(text, c.text) << c.anchor.line << ":" << c.anchor.column;
  }
  memo.selectAll();
  EXPECT_TRUE(memo.selectedText(text));
  EXPECT_EQ(text.substr(0, 17), "Quorvane\nOrder 3\n");
  EXPECT_EQ(text.substr(text.size() - 17), "aaaa\n20 7 5800655");
  // Over the limit the result is false and the text is cut: 8 letters, a line break and "Or" make
  // 11.
  EXPECT_FALSE(memo.selectedText(text, 11));
  EXPECT_EQ(text, "Quorvane\nOr");
}

TEST_F(MemoTest, ClearForgetsLinesAndSelectionAndTellsTheView) {
  int changes = 0;
  int moves = 0;
  // Hooked up after the fixture has added its lines, so the counts cover only what follows.
  memo.viewChanged = [&] { ++changes; };
  memo.selectionChanged = [&] { ++moves; };
  memo.selectAll();
  EXPECT_EQ(moves, 1);
  memo.clear();
  EXPECT_EQ(memo.lines.count(), 0u);
  EXPECT_FALSE(memo.hasSelection());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(moves, 2);
  memo.add("again");
  EXPECT_EQ(memo.lines.line(0), "again");
}

}  // namespace
