/*
 * Asks for folding templates through the script's template verb and checks the PDF and SVG files
 * it writes and the messages it leaves. Two kinds of bad input are kept apart: a value out of
 * range is answered in the log while the script goes on with status 0, but a line whose form is
 * wrong ends the run with status 2.
 */
#include <gtest/gtest.h>

#include "replayrun.h"

// The template verb answers the dialog and chooses the menu item; what it
// writes and says is the program's.
TEST(Replay, WritesFoldingTemplates) {
  // The first template comes before there is a view, so it gets a message in place of a file. The
  // middle click then opens the first map of order 7. The values after a file name are the side in
  // millimetres, the paper and the bleed; 200 and 5 lie outside their ranges.
  const ReplayRun run = runReplay(
      "template @OUT@/early.pdf\n"
      "set tomax 7\nclick Generate\nset torder 7\nclick View\nmouse middle 200 150\n"
      "template @OUT@/t.pdf\n"
      "template @OUT@/t.svg 25.5 letter\n"
      "template @OUT@/bad.pdf 200\n"
      "template @OUT@/bleed.svg 40 a4 2\n"
      "template @OUT@/bad.svg 40 a4 5\n"
      "menu Folding template...\n"
      "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string messages = readFile(run.folder + "/messages.txt");
  EXPECT_NE(messages.find("No map in view yet: press Generate, then View.\n"), std::string::npos);
  // The two lines are matched together, so the early template must not have come between the click
  // and the first good one. The map is #7 in the whole list and #1 in its order.
  EXPECT_NE(messages.find("Selected: #1\nFolding template of #7 (n=7 #1) written to " + run.folder +
                          "/t.pdf: "),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("Folding template of #7 (n=7 #1) written to " + run.folder + "/t.svg: "),
            std::string::npos);
  EXPECT_NE(messages.find("The triangle's side must be a number of millimetres from 10 to 150, "
                          "not \"200\".\n"),
            std::string::npos);
  EXPECT_NE(messages.find("The bleed must be 0 (none) or a number of millimetres from 1 to 3, "
                          "not \"5\".\n"),
            std::string::npos);
  // The dialog, asked with no answer, is cancelled: nothing more is said.
  EXPECT_EQ(messages.substr(messages.rfind("not \"5\".\n")), "not \"5\".\n");
  // The marker is looked for in both SVG files, so it is shown to come from the bleed of 2 and not
  // to be there by default.
  EXPECT_NE(readFile(run.folder + "/bleed.svg").find("data-bleed"), std::string::npos);
  EXPECT_EQ(readFile(run.folder + "/t.svg").find("data-bleed"), std::string::npos);
  EXPECT_EQ(readFile(run.folder + "/t.pdf").substr(0, 5), "%PDF-");
  // Letter paper is 8.5 inches wide, and 8.5 * 25.4 is 215.9 mm.
  EXPECT_NE(readFile(run.folder + "/t.svg").find("width=\"215.9mm\""), std::string::npos);
  // The folding steps are drawn as well as told.
  EXPECT_NE(readFile(run.folder + "/t.svg").find(": fold away 7<"), std::string::npos);
  EXPECT_TRUE(readFile(run.folder + "/early.pdf").empty());
}

TEST(Replay, TemplateLinesItDoesNotUnderstand) {
  // The lines have no file name, a paper that is not offered, and a word too many after the bleed.
  // Each needs its own run, since the first line not understood would end the script.
  for (const char* line : {"template", "template t.pdf 40 a5", "template t.pdf 40 a4 2 more"}) {
    const ReplayRun run = runReplay(std::string(line) + "\n");
    EXPECT_EQ(run.status, 2) << line;
  }
}
