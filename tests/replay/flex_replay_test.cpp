#include <gtest/gtest.h>

#include "replayrun.h"

namespace {

std::string after(const std::string& text, const std::string& mark) {
  const std::size_t at = text.find(mark);
  return at == std::string::npos ? std::string() : text.substr(at);
}

}  // namespace

// The flexing verbs end to end: a map by any text Find map takes (before
// Generate only by its code), the log lines, refusals, a click on a state,
// the buttons, and the window's picture.
TEST(Replay, FlexesMapsAndSaysWhatShows) {
  const ReplayRun run = runReplay(
      "flex #1\n"
      "flex 000\n"
      "flex-traverse\n"
      "flex-do P P >\n"
      "print flex\n"
      "set tomax 6\nclick Generate\n"
      "flex 6/3\n"
      "flex-states\n"
      "flex-do PPPPPP\n"
      "print flex\n"
      "flex-do >P x\n"
      "print flex\n"
      "flex-row 5\n"
      "print flex\n"
      "flex-click Reset\n"
      "print flex\n"
      "flex-click Copy traverse\n"
      "flex 1252525252524777777\n"
      "print flex\n"
      "flex-traverse\n"
      "flex-save-picture @OUT@/flex.svg\n"
      "flex-save-picture @OUT@/flex.png 2\n"
      "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "1 2 2 3\n"   // one pinch made, the second refused, the move not made
            "6 4 3 9\n"   // stopped where a pinch is refused
            "6 4 3 9\n"   // a sequence with a fault changes nothing
            "3 4 5 9\n"   // state 5 of the table
            "2 3 1 9\n"   // back at the start
            "PP>P>PPP>P>PPP>P>P\n"
            "2 3 1 39\n");
  const std::string messages = readFile(run.folder + "/messages.txt");
  EXPECT_NE(messages.find("Not found: #1: nothing has been generated yet. To initialize press "
                          "Generate.\n"
                          "Flexing 0: 2 on top, 3 below.\n"
                          "Tuckerman traverse: P>P>P (3 pinch flexes, 3 states, 3 faces).\n"
                          "No pinch flex at this corner: the flexagon does not open here.\n"
                          "Flexing 0: 1 on top, 2 below.\n"),
            std::string::npos)
      << messages;
  EXPECT_EQ(after(messages, "Flexing #6"),
            "Flexing #6 (n=6 #3): 2 on top, 3 below.\n"
            "States: 2/3 4/2 6/4 2/6 3/4 5/3 4/5 1/2 3/1\n"
            "No pinch flex at this corner: the flexagon does not open here.\n"
            "Flexing #6 (n=6 #3): 6 on top, 4 below.\n"
            "Not a flex: \"x\" at place 4; write P, P', >, < or ^.\n"
            "Flexing 7777771252525252524: 2 on top, 3 below.\n"
            "Tuckerman traverse: "
            "P>PP>PP>PP>PP>PP>PP>PP>PP>PP>PP>PP>PP>PP>PP>PP>PP>PP>P>PPPPPPPPPPPPPPPPPPP>P>P "
            "(57 pinch flexes, 39 states, 21 faces).\n"
            "Picture saved in file " + run.folder + "/flex.svg\n"
            "Picture saved in file " + run.folder + "/flex.png\n");
  // The picture is the window's drawing: the faces in their colours (face 2
  // on top, light blue), the table's numbers as text.
  const std::string svg = readFile(run.folder + "/flex.svg");
  EXPECT_NE(svg.find("fill=\"#69c3ff\""), std::string::npos);
  EXPECT_NE(svg.find(">39</text>"), std::string::npos);
  EXPECT_EQ(readFile(run.folder + "/flex.png").substr(1, 3), "PNG");
}

// Without an open flexagon the verbs say how to open one.
TEST(Replay, FlexVerbsWithoutAFlexagon) {
  const ReplayRun run = runReplay(
      "flex-do P\nflex-traverse\nflex-states\nprint flex\nsave-messages @OUT@/m.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "\n");
  const std::string line = "No flexagon is open: Flex... (Ctrl+E) opens one.\n";
  EXPECT_NE(readFile(run.folder + "/m.txt").find(line + line + line), std::string::npos);
  for (const char* bad : {"flex\n", "flex-do\n", "flex-states now\n", "flex-click Nothing\n",
                          "flex-row five\n"}) {
    EXPECT_EQ(runReplay(bad).status, 2) << bad;
  }
}
