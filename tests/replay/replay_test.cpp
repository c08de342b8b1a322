/*
 * Runs the program's windows through scripts and compares what comes back: printed values on
 * standard output, error boxes on standard error, the exit status, and files saved into the run's
 * folder. Each test hands one whole script to runReplay and looks at the results after the program
 * has ended, so the state of a view midway is seen through the print and save verbs placed at that
 * point. The tests share no state, since every run gets a new folder and starts from the program's
 * own defaults, such as 25 maps to view. Map numbers come in two kinds, the place in the whole
 * list and the place within an order, as in "#29 (n=9 #7)".
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdio>

#include "replayrun.h"

TEST(Replay, GeneratesAndSavesTheListAndTheMessages) {
  // The script is read as it stands, since runReplay fills in @OUT@. The expected texts below go
  // through fixture(), which needs the folder this run was given.
  const ReplayRun run = runReplay(readFile(std::string(QUORVANE_FIXTURES) + "/generate6.script"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "6\n2\non\n");
  EXPECT_EQ(readFile(run.folder + "/messages6.txt"), fixture("generate6.messages", run.folder));
  EXPECT_EQ(readFile(run.folder + "/list6.out"), fixture("generate6.list", run.folder));
}

TEST(Replay, ShowsErrorBoxesOnStandardErrorAndGoesOn) {
  // Leaving a field is what checks it. "12x" is no number and brings an error box, while 500 is a
  // number out of range and is quietly brought down to 400.
  const ReplayRun run = runReplay(
      "set tnumber 12x\nleave tnumber\nset tnumber 500\nleave tnumber\nprint tnumber\n"
      "font DejaVu Serif 30 0x0000FF\nclick Font\nmenu Messages\nprint caption\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "error: Number to view: '12x' is not a valid integer value\n");
  EXPECT_EQ(run.out, "400\nQuorvane\n");
}

TEST(Replay, StopsAtALineItDoesNotUnderstand) {
  const ReplayRun run = runReplay("# a comment\n\nset tomax 4\nfrobnicate now\nprint tomax\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 4"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST(Replay, ExitEndsTheScript) {
  // One 10 is expected, not two: the print after Exit does not run, and ending this way is a
  // success.
  const ReplayRun run = runReplay("print tomax\nmenu Exit\nprint tomax\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "10\n");
}

// The whole list to order 19 is the catalogue's fingerprint: 4,800,672 lines.
TEST(Replay, ListFileToOrder19IsTheKnownOne) {
  // With sshow set to File the listing goes to the file named in tfile, and the messages keep the
  // totals.
  const ReplayRun run = runReplay(
      "set tomax 19\nset sshow File\nset tfile @OUT@/list19.out\nclick Generate\n"
      "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string name = run.folder + "/list19.out";
  QFile file(QString::fromStdString(name));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The size is checked apart from the hash, so a listing that is cut short can be told from one
  // of the right length with other contents.
  EXPECT_EQ(file.size(), 415421494);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // addData reads the open file in pieces until its end, so some 415 million bytes need not be
  // held in memory. It returns false if the reading fails.
  ASSERT_TRUE(hash.addData(&file));
  EXPECT_EQ(hash.result().toHex().toStdString(),
            "40ab7f5f9b2be11b231cdb6273c9d90a5ba86ee9f1d97ebdb98e88238833d7c4");
  file.close();
  // The listing is too large to leave in the temporary folder after each test run.
  std::remove(name.c_str());
  const std::string messages = readFile(run.folder + "/messages.txt");
  EXPECT_NE(messages.find("3412420 types.\nResults saved in file " + name + "\n"),
            std::string::npos);
}

TEST(Replay, PagesThroughAnOrderWithTheKeys) {
  // Order 9 has 27 maps and a view holds 25. PageUp goes from 1 to 26; the next step would be 51,
  // so it stops at the last map, 27. PageDown goes back 25 to 2, then "-" gives 1 and "+" gives 2.
  // The middle click at 250,170 falls on the seventh cell, which is map 2 + 6 = 8.
  const ReplayRun run = runReplay(
      "set tomax 9\nclick Generate\nset torder 9\nclick View\nprint caption\n"
      "key PageUp\nprint tview\nprint caption\nkey >\nprint tview\nprint caption\n"
      "key PageDown\nprint tview\nkey -\nprint tview\nkey +\nprint tview\n"
      "mouse middle 250 170\nprint tview\nprint tnumber\nprint sfaces\nprint caption\n"
      "save-canvas @OUT@/map.png\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // After the click the map stands alone with its face numbers on. The 8th map of order 9 is #30
  // in the whole list, since the order begins at #23.
  EXPECT_EQ(run.out,
            "Order 9: #1 - #25\n"
            "26\nOrder 9: #26 - #27\n"
            "27\nOrder 9: #27 - #27\n"
            "2\n1\n2\n"
            "8\n1\non\n#30 (n=9 #8): 7515464\n");
  EXPECT_FALSE(readFile(run.folder + "/map.png").empty());
}

TEST(Replay, ListsStripsOfOrder12) {
  // tnumber is not set, so the default of 25 maps is listed.
  const ReplayRun run = runReplay(
      "set tomax 12\nclick Generate\nset torder 12\nset sview Strip lists\nclick View\n"
      "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string messages = readFile(run.folder + "/messages.txt");
  // The count starts at the heading of the order's first map, which leaves out the lines that
  // Generate wrote before it.
  const std::size_t start = messages.find("#360 (n=12 #1): ");
  ASSERT_NE(start, std::string::npos);
  // 25 maps at six lines each make 150. The cast gives the offset the signed type that iterator
  // arithmetic works with.
  EXPECT_EQ(std::count(messages.begin() + static_cast<long>(start), messages.end(), '\n'), 150);
  EXPECT_NE(messages.find("\nTT:\t", start), std::string::npos);
}

TEST(Replay, RefusesADrawingSurfaceTooLargeAndKeepsTheOldOne) {
  // The sizes test both sides of the limit: 16385 is one too many and 16384 is still allowed. The
  // product of 65536 and 2147483647 does not fit in 32 bits, so a check on a 32-bit area could
  // miss it. The canvas is saved between the refusals and the last, good size.
  const ReplayRun run = runReplay(
      "size 300 200\nsize 65536 2147483647\nsize 16385 10\nsave-canvas @OUT@/canvas.png\n"
      "size 16384 1\nprint caption\n");
  EXPECT_EQ(run.status, 0);
  const std::string refusal = "error: The drawing surface cannot be larger than 16384 x 16384\n";
  // Two of the four sizes are refused, and the script goes on after each.
  EXPECT_EQ(run.err, refusal + refusal);
  EXPECT_EQ(run.out, "Quorvane\n");
  EXPECT_EQ(QImage(QString::fromStdString(run.folder + "/canvas.png")).size(), QSize(300, 200));
}

TEST(Replay, FindsAMapShowsItsTipAndOpensItWithADoubleClick) {
  // The same map is looked for by its code's bits and by its bits with the front and back faces.
  // "9/30" asks for the 30th map of order 9. The first hint is over the seventh cell, the second
  // outside the drawing.
  const ReplayRun run = runReplay(
      "set tomax 9\nclick Generate\n"
      "find 0123b\nfind 001010011b\nprint caption\nprint torder\nprint tview\nprint tnumber\n"
      "find 11101 12342 34551\nfind 9/30\n"
      "set torder 9\nset tview 1\nset tnumber 25\nclick View\nhint 250 170\nhint 2000 10\n"
      "mouse double 250 170\nprint tview\nprint sfaces\n"
      "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // A find that succeeds prints nothing by itself, so the prints show where it led: order 5, first
  // map 1, one map in view. The empty line is the hint at 2000,10, where there is no map to name.
  EXPECT_EQ(run.out,
            "Find map: Not found: \"0123b\": a code's bits are zeros and ones.\n"
            "#3 (n=5 #1): 624\n5\n1\n1\n"
            "Find map: Not found: 9/30: order 9 has 27 maps, numbered from 1.\n"
            "#29 (n=9 #7): 7516324\n\n"
            "7\non\n");
  // The log has both outcomes of a find, where standard output had the failures.
  const std::string messages = readFile(run.folder + "/messages.txt");
  EXPECT_NE(messages.find("27 types.\n"
                          "Not found: \"0123b\": a code's bits are zeros and ones.\n"
                          "Found: #3 (n=5 #1)\n"
                          "Found: #3 (n=5 #1)\n"
                          "Not found: 9/30: order 9 has 27 maps, numbered from 1.\n"),
            std::string::npos)
      << messages;
  // The selection is logged by the place within the order, 7, and not by the 29 of the whole list.
  EXPECT_NE(messages.find("Selected: #7\n"), std::string::npos);
}

// The Identify dialog through its verbs: the matches of every reading best
// first, stepping through them, the glue tab noted, failures named.
TEST(Replay, IdentifiesAFlexagonAndStepsThroughTheMatches) {
  // Bars, blanks and commas are tried as separators. The lone 10 digit code tests the glue tab,
  // and 12345678910 could be split into faces in more than one way, so it is refused.
  const ReplayRun run = runReplay(
      "set tomax 10\nclick Generate\n"
      "identify 101 010 101 |\nprint caption\nidentify-select next\nprint caption\n"
      "identify 1010101010\n"
      "identify 11101 12342\nprint caption\n"
      "identify 11101 | 1, 2, 3, 4, 2 | 3 4 5 5 1\n"
      "identify 1100110011 | 12345678910 | 1 2 3 4 5 6 7 8 9 10\n"
      "identify-select 9\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Nine triangles are three for each of order 3, so a tenth digit can be explained as the tab
  // that is glued over the first triangle.
  const std::string note =
      "10 digits look like a whole strip of order 3 (9 triangles) with its glue tab counted; the "
      "last digit was left out as the tab.\n";
  // The first line's newline is at index 31, so a search from 40 finds the end of the second line
  // and the comparison covers exactly the first two.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n', 40) + 1),
            "* #1 (n=3 #1): 0, a whole strip\n  #36 (n=9 #14): 7463314, a one-third strip\n");
  // The star marks the match that is chosen; "next" moves it to #36 and the view follows. After
  // the failed identify the caption is still "#1 (n=3 #1): 0", so a failure leaves the view alone.
  EXPECT_NE(run.out.find("#1 (n=3 #1): 0\n  #1 (n=3 #1): 0, a whole strip\n"
                         "* #36 (n=9 #14): 7463314, a one-third strip\n#36 (n=9 #14): 7463314\n" +
                         note + "* #1 (n=3 #1): 0, a whole strip with its glue tab\n" +
                         "Not found: \"11101\": the back faces are missing: give the number on the "
                         "back of each triangle too.\n"
                         "#1 (n=3 #1): 0\n"
                         "* #3 (n=5 #1): 624\n"
                         "Not found: \"1100110011\": the front faces 12345678910 run together: put "
                         "blanks or commas between faces of two digits.\n"),
            std::string::npos)
      << run.out;
  // Choosing a match that is not there is reported on standard error, yet the exit status asserted
  // above is 0.
  EXPECT_EQ(run.err, "replay: the Identify dialog has no match 9\n");
}

// Back from one map to the grid it was opened from, as it was; the order's
// ends; the status bar with the view and what the last command came to.
TEST(Replay, NavigatesBackHomeAndEndAndSaysWhatHappened) {
  // Home is pressed once before there is a list, which must do no harm. The second Escape has
  // nothing left to go back to, so First in order stays at 1.
  const ReplayRun run = runReplay(
      "key Home\nset tomax 10\nclick Generate\nset torder 9\nclick View\nprint status\n"
      "mouse middle 250 170\nprint status\nmouse middle 10 10\nkey Escape\nprint status\n"
      "print tnumber\nprint sfaces\nkey Escape\nprint tview\n"
      "key End\nprint status\nkey Home\nprint tview\n"
      "find 6/2\nset tnumber 25\nclick View\nprint status\nkey Escape\nprint status\n"
      "set tomax 99\nleave tomax\nprint status\nfind 9/30\nprint status\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The status has three parts: the maps in view, the kind of view and the last message. End shows
  // the last 25 of 27, so it starts at 27 - 25 + 1 = 3. From map 2 of order 6 there are two maps
  // left to show, #2 and #3, though the field is brought down to the order's 3.
  EXPECT_EQ(run.out,
            "Order 9: #1 - #25 of 27  |  Maps  |  \n"
            "Order 9: #7 - #7 of 27  |  Maps, face numbers  |  Selected: #7\n"
            "Order 9: #1 - #25 of 27  |  Maps  |  \n25\noff\n1\n"
            "Order 9: #3 - #27 of 27  |  Maps  |  \n1\n"
            "Order 6: #2 - #3 of 3  |  Maps  |  Number to view 25 became 3: order 6 has 3 maps\n"
            "Order 9: #1 - #25 of 27  |  Maps  |  \n"
            "Order 9: #1 - #25 of 27  |  Maps  |  Last order 99 became 21: it runs from 3 to 21\n"
            "Find map: Not found: 9/30: order 9 has 27 maps, numbered from 1.\n"
            "Order 9: #1 - #25 of 27  |  Maps  |  Not found: 9/30: order 9 has 27 maps, numbered "
            "from 1.\n");
}

// Settings that change the drawing redraw the view shown when clicked;
// Enter in a Parameters field views as View does.
TEST(Replay, DrawingOptionsRedrawAndEnterViews) {
  // snodes is clicked before there is a view, so the caption stays "Quorvane". The third drawing
  // option, face numbers on complete strips, has room for one map and cuts the 12 in view to 1.
  const ReplayRun run = runReplay(
      "set tomax 8\nclick Generate\nclick snodes\nprint caption\n"
      "set torder 8\nclick View\nclick sview Strips\nprint status\n"
      "click scomplete Complete\nprint status\nclick sfaces\nprint status\n"
      "set tview 3\nenter tview\nprint caption\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The 25 maps asked for by default become the 12 that order 8 has. Order 8 begins at #11 in the
  // list, so entering 3 in tview shows #13.
  EXPECT_EQ(run.out,
            "Quorvane\n"
            "Order 8: #1 - #12 of 12  |  1/3 strips  |  \n"
            "Order 8: #1 - #12 of 12  |  Complete strips  |  \n"
            "Order 8: #1 - #1 of 12  |  Complete strips, face numbers  |  Number to view 12 became "
            "1: a complete strip with face numbers is shown alone\n"
            "#13 (n=8 #3): 11101010\n");
}

TEST(Replay, FindWithoutAnAnswerAndBadVerbs) {
  // An empty find is a question with an answer, and the script goes on to print tview. A hint with
  // one coordinate is a line it cannot read, so the run stops there with status 2.
  const ReplayRun run = runReplay("find\nprint tview\nhint 5\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "Find map: Not found: \"\": there is nothing to find.\n1\n");
  EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
}

// A repaint asked for by the window system, after a resize or not, redraws
// but writes no strip lists: only View does.
TEST(Replay, ARepaintDoesNotWriteTheStripListsAgain) {
  const ReplayRun run = runReplay(
      "set tomax 8\nclick Generate\nset torder 8\nset tnumber 2\nset sview Strip lists\n"
      "click View\nsave-messages @OUT@/before.txt\npaint\nsize 600 400\npaint\n"
      "save-messages @OUT@/after.txt\nclick View\nsave-messages @OUT@/again.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string before = readFile(run.folder + "/before.txt");
  // Two maps with six rows each, and one tab in each row.
  EXPECT_EQ(std::count(before.begin(), before.end(), '\t'), 2 * 6);
  EXPECT_EQ(readFile(run.folder + "/after.txt"), before);
  const std::string again = readFile(run.folder + "/again.txt");
  // The log is added to and not replaced, so the later file must begin with the whole of the
  // earlier one.
  EXPECT_EQ(again.substr(0, before.size()), before);
  // The second View adds the same two lists again, 2 * 6 = 12 lines.
  EXPECT_EQ(std::count(again.begin(), again.end(), '\n'),
            std::count(before.begin(), before.end(), '\n') + 12);
}

// The tip and a click over a cell name the map drawn there, whatever Order
// to view and First in order to view hold by now: a middle click, then a
// double click on the map it opened.
TEST(Replay, TipAndClickNameTheMapDrawn) {
  // The fields are changed without a View before the hint and the click, so they no longer match
  // the drawing. The cell at 20,20 is the first one, #11 in the list, in both halves of the
  // script.
  const ReplayRun run = runReplay(
      "set tomax 9\nset torder 8\nclick Generate\nclick View\nset tview 7\n"
      "hint 20 20\nmouse middle 20 20\nprint caption\nprint tview\n"
      "set torder 9\nset tview 5\nhint 20 20\nmouse double 20 20\nprint caption\nprint torder\n"
      "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string first = "#11 (n=8 #1): 762524\n";
  // Opening the map also brings the fields back in line with it: tview goes from 7 to 1, and
  // torder from 9 back to 8.
  EXPECT_EQ(run.out, first + first + "1\n" + first + first + "8\n");
  const std::string messages = readFile(run.folder + "/messages.txt");
  // Both clicks log the same place in the order, with no other message between them.
  EXPECT_NE(messages.find("Selected: #1\nSelected: #1\n"), std::string::npos) << messages;
}

// A repaint draws again what was drawn and reads no field: with a field that
// is no number it shows no error box and writes nothing, however often it
// comes. View reads the field and says so.
TEST(Replay, ARepaintWithABadFieldShowsNoErrorAndLogsNothing) {
  // The "after" files are saved once two repaints have run with the bad field and before View is
  // clicked, so the one error expected below is View's.
  const ReplayRun run = runReplay(
      "set tomax 8\nclick Generate\nset torder 8\nclick View\n"
      "save-canvas @OUT@/before.png\nsave-messages @OUT@/before.txt\n"
      "set tview abc\npaint\npaint\nsave-canvas @OUT@/after.png\n"
      "save-messages @OUT@/after.txt\nprint caption\nclick View\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "error: First in order to view: 'abc' is not a valid integer value\n");
  EXPECT_EQ(run.out, "Order 8: #1 - #12\n");
  EXPECT_EQ(readFile(run.folder + "/after.txt"), readFile(run.folder + "/before.txt"));
  const QImage before(QString::fromStdString(run.folder + "/before.png"));
  // Two images that failed to load would compare as equal, so the first must be known to hold a
  // picture.
  ASSERT_FALSE(before.isNull());
  EXPECT_TRUE(before == QImage(QString::fromStdString(run.folder + "/after.png")));
}

// The Messages window's commands as a script gives them: part of the text
// selected and copied, everything selected, a save that fails, Clear.
TEST(Replay, SelectsCopiesSavesAndClearsTheMessages) {
  const ReplayRun run = runReplay(
      "set tomax 5\nclick Generate\nselect 1:1 2:4\ncopy\nselect 4:21 3:16\ncopy\n"
      "save-messages @OUT@/no/such/folder.txt\nsave-messages @OUT@/all.txt\n"
      "menu Clear\nselect-all\ncopy\nsave-messages @OUT@/none.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Quorvane\nVer\n"
            "draws hexaflexagon maps of orders 3 to 21\nMemory for the list:\n"
            "\n");
  const std::string failure = "Cannot write the messages file \"" + run.folder +
                              "/no/such/folder.txt\": No such file or directory";
  EXPECT_EQ(run.err, failure + "\n");
  const std::string all = readFile(run.folder + "/all.txt");
  // The failed save was logged before the good one ran, so it is the last line of all.txt; the
  // extra 1 is its newline.
  EXPECT_EQ(all.substr(all.size() - failure.size() - 1), failure + "\n");
  EXPECT_EQ(readFile(run.folder + "/none.txt"), "");
}

// Finds over the 16.7 million lines of a Generate that counts on past the
// table: a message among the listing lines, going on past the last place,
// back, the code of the last map, and a text that is nowhere.
TEST(Replay, FindsThroughTheWholeListingOfAGenerateWithoutLimit) {
  // Here sabort is off, so Generate counts on after the table is full. Each find prints
  // line:column and the line's text.
  const ReplayRun run = runReplay(
      "set tomax 21\nset sabort off\nset sshow Screen\nclick Generate\n"
      "find-messages table limit\nfind-next\nfind-messages types.\nfind-next\nfind-previous\n"
      "find-messages 666666664666666664o)\nfind-previous\nfind-messages 7777777777777777777777\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The text looked for was "table limit", so case does not matter. It occurs once, and find-next
  // comes round to the same place.
  const std::string limit = "5800694:1: Table limit (5800655) reached at #999999\n";
  const std::string last = "16745311:10: 11944614 types.\n";
  const std::string lastMap =
      "16745310:74: 5800654 11944614 110110110110110110110110100110110110110110110110110100 "
      "(666666664666666664o)\n";
  EXPECT_EQ(run.out,
            limit + limit + last + "10:3: 1 types.\n" + last + lastMap + lastMap + "not found\n");
}

TEST(Replay, HelpAndAboutPrintWhatTheyShow) {
  const ReplayRun run = runReplay("menu About\nmenu Help\nkey F1\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Quorvane\nVersion 1.0\n", 0), 0u) << run.out;
  // The first help text is found so that the entries below are looked for after it and cannot be
  // met in the About text.
  const std::size_t help = run.out.find("Quorvane help\n");
  ASSERT_NE(help, std::string::npos);
  for (const char* entry :
       {"Light blue line: ", "Red circle: ", "Green edge: ", "Face numbers: ",
        "Page Up, \".\" or \">\": the next maps of the order (higher numbers)"}) {
    EXPECT_NE(run.out.find(entry, help), std::string::npos) << entry;
  }
  // Help was asked for twice, from the menu and with F1, so a second heading must follow the
  // first.
  EXPECT_NE(run.out.find("Quorvane help\n", help + 1), std::string::npos);
}
