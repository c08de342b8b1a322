// Hostile input through the replay tool: texts that are no forms or no text,
// points outside every cell, files that cannot be waited for, pictures too
// large to make. Each gets one clear line and the program goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QString>
#include <string>

#include "replayrun.h"

namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool validUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString() == text;
}

std::string repeated(const std::string& unit, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += unit;
  return text;
}

std::string noneOfTheForms(const std::string& shown) {
  return "Not found: \"" + shown +
         "\" is none of #INDEX, ORDER/NUMBER, a code in octal (624 or 624o) or bits (110010100), "
         "or strip digits (11101, face numbers may follow).\n";
}

}  // namespace

// Separators with nothing between them are a text like any other that is
// none of the forms.
TEST(HostileInput, AFindTextOfSeparatorsOnlyIsNoneOfTheForms) {
  const ReplayRun run = runReplay(
      "set tomax 6\nclick Generate\nfind ,\nfind /\nfind ;\nfind , ;/\nprint tview\n"
      "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The Find map dialog says so too, and asks again.
  EXPECT_EQ(run.out, "Find map: " + noneOfTheForms(",") + "Find map: " + noneOfTheForms("/") +
                         "Find map: " + noneOfTheForms(";") + "Find map: " +
                         noneOfTheForms(", ;/") + "1\n");
  const std::string messages = readFile(run.folder + "/messages.txt");
  EXPECT_TRUE(contains(messages, noneOfTheForms(",") + noneOfTheForms("/") + noneOfTheForms(";") +
                                     noneOfTheForms(", ;/")))
      << messages;
}

// What the user typed is echoed whole when it is short, cut at a character's
// end when long, and what is no printable text shows as \xNN: the Messages
// window, and a file it is saved to, hold only valid UTF-8.
TEST(HostileInput, EchoedTextIsValidAndCutAtACharacter) {
  const std::string digit = "\xd9\xa1";  // ARABIC-INDIC DIGIT ONE
  const ReplayRun run = runReplay("set tomax 6\nclick Generate\nfind " + repeated(digit, 31) +
                                  "\nfind " + repeated(digit, 70) +
                                  "\nfind \x01\xff\xd9\n"
                                  "save-picture @OUT@/\xff\x1b.gif\n"
                                  "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string messages = readFile(run.folder + "/messages.txt");
  EXPECT_TRUE(validUtf8(messages));
  EXPECT_TRUE(contains(
      messages, noneOfTheForms(repeated(digit, 31)) + noneOfTheForms(repeated(digit, 57) + "...") +
                    noneOfTheForms("\\x01\\xff\\xd9") + "Cannot write the picture file \"" +
                    run.folder + "/\\xff\\x1b.gif\": the name must end in .png, .svg or .pdf\n"))
      << messages;
}

// The canvas is written as every file is: a FIFO without a reader fails at
// once rather than waiting for one for ever.
TEST(HostileInput, TheCanvasSavedToAFifoWithoutAReaderFailsAtOnce) {
  const std::string folder = replayFolder();
  ASSERT_FALSE(folder.empty());
  ASSERT_EQ(mkfifo((folder + "/fifo").c_str(), 0600), 0);
  const ReplayRun run =
      runReplayIn(folder, "size 300 200\nsave-canvas @OUT@/fifo\nsave-canvas @OUT@/canvas.png\n",
                  "script", "", 30);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "replay: cannot write the picture " + folder + "/fifo: No such device or address\n");
  EXPECT_EQ(QImage(QString::fromStdString(folder + "/canvas.png")).size(), QSize(300, 200));
}

// A picture of more pixels than the largest raster is refused before any
// memory is asked for, with its size in the line.
TEST(HostileInput, APictureTooLargeIsRefusedAtOnce) {
  const ReplayRun run =
      runReplay("size 4097 4096\nsave-picture @OUT@/big.png 4\nsave-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string messages = readFile(run.folder + "/messages.txt");
  EXPECT_TRUE(contains(messages, "Cannot write the picture file \"" + run.folder +
                                     "/big.png\": it would be 16388 x 16384 pixels, more than the "
                                     "largest of 268435456 (16384 x 16384)\n"))
      << messages;
  struct stat status {};
  EXPECT_NE(stat((run.folder + "/big.png").c_str(), &status), 0);
}

// Cells narrower and lower than their margin: the margin strip belongs to the
// first column and row, and past the grid's last cell there is no map, for
// the tip and for a click alike.
TEST(HostileInput, NoTipAndNoMapOutsideEveryCell) {
  const ReplayRun run = runReplay(
      "set tomax 9\nset torder 9\nset tnumber 25\nclick Generate\n"
      "size 100 5\nclick View\nhint 1 1\nhint 109 4\nhint 110 4\n"
      "size 40 40\nclick View\nhint 2 2\nhint 49 1\nhint 50 1\nhint 1 50\n"
      "mouse middle 50 1\nmouse middle 1 50\nprint tnumber\nmouse middle 2 2\nprint tnumber\n"
      "save-messages @OUT@/messages.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string first = "#23 (n=9 #1): 7712524\n";
  const std::string fifth = "#27 (n=9 #5): 7545524\n";
  EXPECT_EQ(run.out, first + fifth + "\n" + first + fifth + "\n\n" + "25\n1\n");
  const std::string messages = readFile(run.folder + "/messages.txt");
  EXPECT_TRUE(contains(messages, "27 types.\nSelected: #1\n")) << messages;
}
