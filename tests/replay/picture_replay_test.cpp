/*
 * Drives the replay program with scripts that view maps and write them as PNG, SVG and PDF, then
 * checks the files from outside. Scripts go to runReplay, which puts the run's folder in place of
 * @OUT@, and the returned ReplayRun gives the exit status, the printed text and the folder to look
 * in. QImage reads the PNGs back, the SVGs are searched as text, and pdftotext, pdfinfo and
 * pdftoppm have to be on the path to judge the PDFs. The scripts save the messages after the
 * picture commands, so that the log holds what those commands said.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "replayrun.h"

namespace {

// What a command prints on standard output; empty when it fails.
std::string output(const std::string& command) {
  // The command's own error output is thrown away, so a tool that is missing or fails shows up
  // here just as an empty text, and the contains() checks on it then fail.
  std::string text;
  if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    // fread's count is used for the append, so the text may hold zero bytes and the last, shorter
    // block is taken at its true length.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, n);
    // pclose gives the command's wait status. Anything but 0 drops what was read so far, so half
    // an answer from a failed tool is not taken for a whole one.
    if (pclose(pipe) != 0) text.clear();
  }
  return text;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// With tnumber 2 the view holds the first two maps of order 6, which is why the caption expected
// below is "Order 6: #1 - #2".
constexpr const char* viewOrder6 =
    "set tomax 6\nclick Generate\nset torder 6\nset tnumber 2\nclick View\n";

TEST(ReplayPictures, SavesTheViewAsPngSvgAndPdf) {
  // The folder is not known until the run has made it, so the paths are written with @OUT@. The
  // upper-case .PNG checks that the ending is matched whatever its case.
  const ReplayRun run = runReplay(std::string(viewOrder6) +
                                  "save-canvas @OUT@/canvas.png\n"
                                  "save-picture @OUT@/view.png\n"
                                  "save-picture @OUT@/view4.PNG 4\n"
                                  "save-picture @OUT@/view.svg\n"
                                  "save-picture @OUT@/view.pdf\n"
                                  "save-picture @OUT@/letter.pdf Letter\n"
                                  "print-picture @OUT@/printed.pdf\n"
                                  "save-messages @OUT@/messages.txt\nprint caption\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.out, "Order 6: #1 - #2\n");
  // Saved last in the script, so the lines about the pictures are in it.
  const std::string messages = readFile(run.folder + "/messages.txt");
  for (const char* name : {"view.png", "view4.PNG", "view.svg", "view.pdf", "letter.pdf"}) {
    EXPECT_TRUE(contains(messages, "Picture saved in file " + run.folder + "/" + name + "\n"))
        << name;
  }
  EXPECT_FALSE(contains(messages, "Cannot"));

  // At 1x the picture is the window's pixels; at 4x it has sixteen times as many.
  const QImage canvas(QString::fromStdString(run.folder + "/canvas.png"));
  const QImage png(QString::fromStdString(run.folder + "/view.png"));
  const QImage png4(QString::fromStdString(run.folder + "/view4.PNG"), "PNG");
  ASSERT_EQ(canvas.size(), QSize(1048, 742));
  // QImage compares formats as well as pixels, so both sides are brought to RGB32 first; otherwise
  // equal pictures stored differently would count as different.
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
            canvas.convertToFormat(QImage::Format_RGB32));
  // The factor applies to both sides: 4 * 1048 by 4 * 742 is 4192 by 2968.
  EXPECT_EQ(png4.size(), QSize(4 * 1048, 4 * 742));
  // The caption travels inside the PNG as its Title text, and in the SVG as the title element.
  EXPECT_EQ(png.text("Title").toStdString(), "Order 6: #1 - #2");

  const std::string svg = readFile(run.folder + "/view.svg");
  // The SVG's coordinates are the pixels of the 1x canvas. On failure the first 400 characters are
  // shown, enough to see the root element.
  EXPECT_TRUE(contains(svg, "viewBox=\"0 0 1048 742\"")) << svg.substr(0, 400);
  EXPECT_TRUE(contains(svg, "<title>Order 6: #1 - #2</title>"));

  // A real reader finds the caption as text on the page, which is the paper
  // asked for, turned the way the picture is.
  for (const char* name : {"view.pdf", "printed.pdf", "letter.pdf"}) {
    const std::string file = run.folder + "/" + name;
    // The final "-" sends the extracted text to standard output, where output() can read it.
    EXPECT_TRUE(contains(output("pdftotext " + file + " -"), "Order 6: #1 - #2")) << name;
  }
  // A4 is 595 by 842 points upright. The picture is wider than high, 1048 to 742, so the page is
  // expected on its side with the long edge first; letter likewise becomes 792 by 612.
  EXPECT_TRUE(contains(output("pdfinfo " + run.folder + "/view.pdf"), "842 x 595 pts (A4)"));
  EXPECT_TRUE(contains(output("pdfinfo " + run.folder + "/letter.pdf"), "792 x 612 pts (letter)"));
  // At 30 dots an inch the 842 point page is about 351 pixels wide, quick to draw and enough to
  // tell its shape. An ASSERT is used because the next lines need the image this makes.
  ASSERT_EQ(
      std::system(
          ("pdftoppm -r 30 -png " + run.folder + "/view.pdf " + run.folder + "/page").c_str()),
      0);
  // pdftoppm adds the page number to the name it is given, so page one of "page" is page-1.png.
  const QImage page(QString::fromStdString(run.folder + "/page-1.png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(page.width(), page.height());
}

TEST(ReplayPictures, BeforeTheFirstViewTheWhiteSurfaceIsSaved) {
  // There is no Generate or View here. The scale of 2 turns the 300 by 200 surface into the 600 by
  // 400 picture expected below.
  const ReplayRun run = runReplay("size 300 200\nsave-picture @OUT@/empty.png 2\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage png(QString::fromStdString(run.folder + "/empty.png"));
  ASSERT_EQ(png.size(), QSize(600, 400));
  // Built at the size just asserted and in the format the picture is converted to, so the
  // comparison comes down to the pixels.
  const QImage white = [&] {
    QImage w(png.size(), QImage::Format_RGB32);
    w.fill(Qt::white);
    return w;
  }();
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), white);
}

TEST(ReplayPictures, WhatCannotBeWrittenOrPrintedIsOneLineAndKeepsTheOldFile) {
  // The failures are, in order: a folder that does not exist, an ending that is not offered, a
  // folder in place of a file name, a PDF path that cannot be written, and a printer that is not
  // there. The good save comes first so that there is a file to keep.
  const ReplayRun run = runReplay(std::string(viewOrder6) +
                                  "save-picture @OUT@/view.png\n"
                                  "save-picture @OUT@/missing/view.png\n"
                                  "save-picture @OUT@/view.gif\n"
                                  "save-picture @OUT@\n"
                                  "print-picture @OUT@/missing/printed.pdf\n"
                                  "print-picture No such printer\n"
                                  "save-messages @OUT@/messages.txt\n");
  // A picture that cannot be written does not stop the script or change its exit status, unlike a
  // line that is not understood.
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& f = run.folder;
  const std::string messages = readFile(f + "/messages.txt");
  // The lines are matched as one unbroken text, so an extra line between them, or another order,
  // fails the test.
  EXPECT_TRUE(contains(messages, "Picture saved in file " + f +
                                     "/view.png\n"
                                     "Cannot write the picture file \"" +
                                     f +
                                     "/missing/view.png\": No such file or directory\n"
                                     "Cannot write the picture file \"" +
                                     f +
                                     "/view.gif\": the name must end in .png, .svg or .pdf\n"
                                     "Cannot write the picture file \"" +
                                     f +
                                     "\": the name must end in .png, .svg or .pdf\n"
                                     "Cannot print the picture: cannot write \"" +
                                     f +
                                     "/missing/printed.pdf\": No such file or directory\n"
                                     "Cannot print the picture: there is no printer \"No such "
                                     "printer\"\n"))
      << messages;
  // The first picture still loads after the failed commands that followed it.
  EXPECT_FALSE(QImage(QString::fromStdString(f + "/view.png")).isNull());
  // No temporary file is left behind.
  EXPECT_EQ(output("ls -A " + f),
            "messages.txt\nscript.err\nscript.out\nscript.script\nview.png\n");
}

TEST(ReplayPictures, AScaleOtherThanOneTwoOrFourIsNotUnderstood) {
  const ReplayRun run = runReplay("save-picture @OUT@/view.png 3\nprint tomax\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(contains(run.err, "line 1")) << run.err;
}

}  // namespace

// Asked for, each cell's map is named under it, in every format.
TEST(PictureReplay, NamesEachMapUnderItWhenAsked) {
  // The labels word comes last, after a scale or a paper size if there is one. Nine maps of order
  // 9 are in view, #23 to #31 in the whole list.
  const ReplayRun run = runReplay(
      "set tomax 9\nclick Generate\nset torder 9\nset tnumber 9\nclick View\n"
      "save-picture @OUT@/plain.svg\nsave-picture @OUT@/named.svg labels\n"
      "save-picture @OUT@/named.png 2 labels\nsave-picture @OUT@/named.pdf Letter labels\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string plain = readFile(run.folder + "/plain.svg");
  const std::string named = readFile(run.folder + "/named.svg");
  // Without the labels word the same view must not carry the names, or finding them in named.svg
  // would prove nothing.
  EXPECT_EQ(plain.find("#24 (n=9 #2)"), std::string::npos);
  // The first, second and last of the nine cells: #23 is n=9 #1, so n=9 #9 is 23 + 8 = #31.
  for (const char* label : {"#23 (n=9 #1)", "#24 (n=9 #2)", "#31 (n=9 #9)"}) {
    EXPECT_NE(named.find(label), std::string::npos) << label;
  }
  // The names do not widen the picture: it is still twice 1048, or 2096 pixels.
  EXPECT_EQ(QImage(QString::fromStdString(run.folder + "/named.png")).width(), 2 * 1048);
  // rfind from position 0 can match at the very start and nowhere else, so this asks whether the
  // file begins with %PDF.
  EXPECT_EQ(readFile(run.folder + "/named.pdf").rfind("%PDF", 0), 0u);
}
