// The Folding template command as the user drives it: the menu item, the
// dialog's answer, the Messages window and the files it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "catalogue/catalogue.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/qt/pagedocuments.h"
#include "support/files.h"
#include "support/programtest.h"
#include "templatecases.h"
#include "templates/facepalette.h"
#include "templates/foldingrecipe.h"

namespace {

// Drives the command through the program's own form: a test generates maps, puts one in view and
// calls makeTemplate, which scripts the dialog, picks the menu item and returns the messages that
// follow. Each test writes into a new folder of its own.
class TemplateCommandTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Connects the command to the Qt document maker, so the tests produce PDF and SVG files that
    // can be read back.
    platform::pageDocumentMaker() = platform::qt::makePageDocument;
    // Stands in for the user at the dialog. With no answer set it returns false and leaves the
    // choice alone; otherwise it overwrites the whole choice. The count lets a test show that the
    // dialog was not opened at all.
    fmain->TemplateDialog1.runner = [this](platform::TemplateChoice& choice) {
      ++dialogsShown;
      if (!answer) return false;
      choice = *answer;
      return true;
    };
    folder = ::testing::TempDir() + "quorvane-templates-XXXXXX";
    // mkdtemp replaces the six X's inside the string itself, so folder holds the real name only
    // from here on.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
  }
  void TearDown() override {
    // The maker is set through a reference that outlives this fixture, so it is cleared here
    // rather than left for whichever test runs next.
    platform::pageDocumentMaker() = nullptr;
    ProgramTest::TearDown();
  }

  // Shows one map alone, as a middle click does.
  void view(int order, int first) {
    fparameters->torder.setText(std::to_string(order));
    fparameters->tview.setText(std::to_string(first));
    fparameters->tnumber.setText("1");
    run([] { fparameters->Button1.click(); });
  }

  // Chooses the menu item, the dialog answering side, paper and file.
  std::vector<std::string> makeTemplate(const std::string& file, const std::string& side = "40",
                                        int paper = 0, const std::string& bleed = "0") {
    answer = platform::TemplateChoice{side, paper, file, bleed};
    // Taken before the click, so the returned lines are only those this run of the command added,
    // not the ones from generating or viewing.
    const std::size_t before = messageCount();
    run([] { fmain->menu1.choose("Folding template..."); });
    return messages(before);
  }

  std::string path(const std::string& name) const { return folder + "/" + name; }

  std::optional<platform::TemplateChoice> answer;
  int dialogsShown = 0;
  std::string folder;
};

// Gives what the command prints on its standard output. The exit status is not looked at and error
// output is not captured, so a tool that is not installed shows up as empty text in the comparison
// that follows. Names go to the shell unquoted, which relies on the paths having no spaces.
std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

}  // namespace

TEST_F(TemplateCommandTest, AsksNothingBeforeAMapIsInView) {
  EXPECT_EQ(makeTemplate(path("early.pdf")),
            std::vector<std::string>{"No map in view yet: press Generate, then View."});
  EXPECT_EQ(dialogsShown, 0);
  // Generating alone puts no map in view, so the command must still stop with one line before it
  // opens the dialog.
  generate(6);
  EXPECT_EQ(makeTemplate(path("early.pdf")).size(), 1u);
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_TRUE(readFile(path("early.pdf")).empty());
}

// Each bad answer is one line, and the file already there stays as it was.
TEST_F(TemplateCommandTest, BadInputIsOneLineAndLosesNothing) {
  generate(6);
  view(6, 1);
  const std::string keep = path("keep.pdf");
  std::ofstream(keep) << "an older template";
  // The bleed comes last and has a default, so the rows about side, paper or file can leave it
  // out.
  const struct {
    std::string side;
    int paper;
    std::string file;
    std::string message;
    std::string bleed = "0";
  } cases[] = {
      {"abc", 0, keep,
       "The triangle's side must be a number of millimetres from 10 to 150, not \"abc\"."},
      {"9.9", 0, keep,
       "The triangle's side must be a number of millimetres from 10 to 150, not \"9.9\"."},
      {"150.5", 0, keep,
       "The triangle's side must be a number of millimetres from 10 to 150, not \"150.5\"."},
      {"40mm", 0, keep,
       "The triangle's side must be a number of millimetres from 10 to 150, not \"40mm\"."},
      {"", 0, keep,
       "The triangle's side must be a number of millimetres from 10 to 150, not \"\"."},
      {"0x20", 0, keep,
       "The triangle's side must be a number of millimetres from 10 to 150, not \"0x20\"."},
      {"inf", 0, keep,
       "The triangle's side must be a number of millimetres from 10 to 150, not \"inf\"."},
      {"40", 2, keep, "There is no paper number 2 for the template."},
      {"40", 0, path("keep.txt"),
       "The template file \"" + path("keep.txt") + "\" must end in .pdf or .svg."},
      {"40", 0, "", "The template file \"\" must end in .pdf or .svg."},
      {"40", 0, path("missing/t.pdf"),
       "Cannot write the template file \"" + path("missing/t.pdf") +
           "\": No such file or directory"},
      {"40", 0, folder + "/", "The template file \"" + folder + "/\" must end in .pdf or .svg."},
      {"40", 0, keep,
       "The bleed must be 0 (none) or a number of millimetres from 1 to 3, not \"0.5\".", "0.5"},
      {"40", 0, keep,
       "The bleed must be 0 (none) or a number of millimetres from 1 to 3, not \"3.5\".", "3.5"},
      {"40", 0, keep,
       "The bleed must be 0 (none) or a number of millimetres from 1 to 3, not \"-1\".", "-1"},
      {"40", 0, keep,
       "The bleed must be 0 (none) or a number of millimetres from 1 to 3, not \"2mm\".", "2mm"},
  };
  for (const auto& c : cases) {
    // Comparing with a list of one also fails if a second message follows the right one.
    EXPECT_EQ(makeTemplate(c.file, c.side, c.paper, c.bleed), std::vector<std::string>{c.message});
  }
  // The rows that name this file share it, so one check after the loop covers them all: a single
  // overwrite or truncation on the way would show here.
  EXPECT_EQ(readFile(keep), "an older template");
  EXPECT_TRUE(errors.empty());
}

// A write that fails half way (here the file size limit) leaves the older
// file whole and no temporary file behind.
TEST_F(TemplateCommandTest, AFailedWriteKeepsTheOlderFile) {
  generate(10);
  view(10, 1);
  const std::string name = path("t.pdf");
  std::ofstream(name) << "an older template";
  // Writing past the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
  // the write fails with EFBIG instead, and that is the error whose text, "File too large", the
  // message must carry.
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered, to 4096 bytes. The hard limit stays as it was, since an
  // ordinary process could not raise it again afterwards.
  const rlimit small{4096, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const std::vector<std::string> lines = makeTemplate(name);
  // The limit and the signal setting hold for the whole process, so both are put back before any
  // check can report or write something.
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(lines, std::vector<std::string>{"Cannot write the template file \"" + name +
                                            "\": File too large"});
  EXPECT_EQ(readFile(name), "an older template");
  // With -A, ls lists names that begin with a dot as well, so a hidden temporary file would be
  // seen too.
  EXPECT_EQ(commandOutput("ls -A " + folder), "t.pdf\n");
}

TEST_F(TemplateCommandTest, ThePdfCarriesTheRecipeAndTheNumbersAsText) {
  generate(10);
  view(10, 1);
  const std::string name = path("t.pdf");
  EXPECT_EQ(makeTemplate(name),
            std::vector<std::string>{"Folding template of #50 (n=10 #1) written to " + name +
                                     ": 4 pieces on 2 sheets."});
  ASSERT_EQ(readFile(name).substr(0, 5), "%PDF-");
  const std::string text = commandOutput("pdftotext -layout " + name + " -");
  EXPECT_NE(text.find("Hexaflexagon #50 (n=10 #1): 77452524"), std::string::npos) << text;
  EXPECT_NE(text.find("Fold away the numbers 10, 9, 8, 7, 6, 5 and 4"), std::string::npos) << text;
  // Two sheets printed on both sides make four pages. PDF sizes are in points, 72 to the inch, so
  // 210 by 297 mm comes out as 595 x 842.
  EXPECT_EQ(commandOutput("pdfinfo " + name + " | grep -E '^(Pages|Page size)'"),
            "Pages:           4\nPage size:       595 x 842 pts (A4)\n");

  // The numbers on each back page (no recipe there; the footer cropped off)
  // are the back faces of the sheet's triangles.
  const FoldingTemplate t =
      makeFoldingTemplate({"", programCatalogue().mapTable[50], 10, false}, {});
  for (int sheet = 0; sheet < t.sheets; ++sheet) {
    // A multiset, because one face number lies on several triangles: a number printed too often or
    // too seldom fails just as a wrong one does.
    std::multiset<std::string> expected;
    for (const PlacedPiece& p : t.pieces) {
      if (p.sheet != sheet) continue;
      // A piece holds the band's triangles from first to last, both included.
      for (int k = p.piece.first; k <= p.piece.last; ++k) {
        expected.insert(std::to_string(t.plan.band.triangles[k].back));
      }
    }
    // Read only where the pieces lie: the step drawings above and below them
    // carry numbers too.
    double head = 1e9;
    double foot = 0;
    for (const PlacedPiece& p : t.pieces) {
      if (p.sheet != sheet) continue;
      head = std::min(head, p.top);
      // The box is in the layout's own units, while top is already in millimetres, so only the
      // height is scaled.
      foot = std::max(foot, p.top + p.box.height() * t.mmPerUnit);
    }
    // pdftotext takes its crop in whole points. Both edges are rounded outwards and moved one
    // point further, so numbers at the rim are not lost: pieces from 50 to 100 mm span 141.7 to
    // 283.5 points, which gives y = 140 and a height of 145.
    const int y = static_cast<int>(std::floor(head * 72 / 25.4)) - 1;
    const int height = static_cast<int>(std::ceil(foot * 72 / 25.4)) + 1 - y;
    // Pages count from 1 and each sheet has its front before its back, so the backs of sheets 0
    // and 1 are pages 2 and 4.
    const std::string page = std::to_string(2 * sheet + 2);
    std::istringstream words(commandOutput("pdftotext -f " + page + " -l " + page + " -x 0 -y " +
                                           std::to_string(y) + " -W 595 -H " +
                                           std::to_string(height) + " " + name + " -"));
    std::multiset<std::string> numbers;
    for (std::string w; words >> w;) {
      // A tab letter may stand close enough to a number to be read with it.
      const std::size_t digits = w.find_first_not_of("0123456789");
      // A word that does not begin with a digit is no face number, for instance a tab letter
      // standing alone.
      if (digits == 0) continue;
      // Takes a word of digits alone, or digits followed by capitals only: "7" and "7A" both count
      // as 7, while "7mm" is passed over.
      if (digits == std::string::npos ||
          std::all_of(w.begin() + digits, w.end(), [](char c) { return std::isupper(c); })) {
        numbers.insert(w.substr(0, digits));
      }
    }
    EXPECT_EQ(numbers, expected) << "sheet " << sheet + 1;
  }
}

// Read back as a cutting machine would: millimetres, pages as groups, cut,
// score and registration layers apart in three colours, one closed cut per
// piece, each triangle with its place along the printed band, side, face
// and piece. Normalised, with bleed.
TEST_F(TemplateCommandTest, TheSvgIsInMillimetresWithTrianglesOfTheSide) {
  generate(9);
  fparameters->snorm.setChecked(true);
  view(9, 5);
  const std::string name = path("t.svg");
  // The spaces around the side are deliberate: the command must accept them, and the triangles
  // measured below must still come out at 37.5 mm.
  const std::vector<std::string> written = makeTemplate(name, " 37.5 ", 1, "2");
  ASSERT_EQ(written.size(), 1u);
  int pieces = 0;
  // Skips to the first colon and reads the number after it, so neither the map's name nor the path
  // may contain a colon. The skipped part is not counted in the result, hence 1.
  ASSERT_EQ(std::sscanf(written[0].c_str(), "%*[^:]: %d piece", &pieces), 1) << written[0];
  const QByteArray bytes = QByteArray::fromStdString(readFile(name));
  QXmlStreamReader xml(bytes);
  std::vector<std::string> pages;
  std::map<std::string, QString> strokes;
  std::map<std::string, std::set<int>> indices;
  std::map<std::string, std::vector<int>> pieceIndices;  // by side and piece, in drawing order
  int triangles = 0;
  int bleeds = 0;
  int cutPaths = 0;
  // The class of the group opened last. It is not cleared when a group ends, so a path is judged
  // by the latest group with a class before it.
  std::string group;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attributes = xml.attributes();
    if (xml.name() == u"svg") {
      EXPECT_EQ(attributes.value("width"), u"215.9mm");
      // With a width of 215.9mm and a view box just as wide, one unit of the drawing is one
      // millimetre, so the coordinates below can be measured directly.
      EXPECT_TRUE(attributes.value("viewBox").startsWith(u"0 0 215.9 "));
    } else if (xml.name() == u"g" && attributes.hasAttribute("id")) {
      pages.push_back(attributes.value("id").toString().toStdString());
    } else if (xml.name() == u"g" && attributes.hasAttribute("class")) {
      group = attributes.value("class").toString().toStdString();
      strokes[group] = attributes.value("stroke").toString();
    } else if (xml.name() == u"path") {
      EXPECT_EQ(group, "cut");
      EXPECT_TRUE(attributes.value("d").endsWith(u" Z"));
      // Counted over all pages and compared with the number of pieces from the message at the end.
      ++cutPaths;
    } else if (xml.name() == u"polygon" && attributes.hasAttribute("data-bleed")) {
      // Tested before data-index, so a bleed shape is not counted as a triangle even if it has an
      // index as well.
      ++bleeds;
    } else if (xml.name() == u"polygon" && attributes.hasAttribute("data-index")) {
      ++triangles;
      const QStringList points = attributes.value("points").toString().split(' ');
      ASSERT_EQ(points.size(), 3);
      std::vector<QPointF> corners;
      for (const QString& p : points)
        corners.emplace_back(p.section(',', 0, 0).toDouble(), p.section(',', 1, 1).toDouble());
      for (int i = 0; i < 3; ++i) {
        // The remainder closes the triangle: the sides run from corner 0 to 1, 1 to 2 and 2 back
        // to 0.
        const QPointF d = corners[i] - corners[(i + 1) % 3];
        EXPECT_NEAR(std::hypot(d.x(), d.y()), 37.5, 0.05);
      }
      const std::string side = attributes.value("data-side").toString().toStdString();
      // insert reports false for an index already seen, so no triangle may be drawn twice on the
      // same side.
      EXPECT_TRUE(indices[side].insert(attributes.value("data-index").toInt()).second);
      EXPECT_GE(attributes.value("data-face").toInt(), 1);
      EXPECT_LE(attributes.value("data-face").toInt(), 9);
      EXPECT_FALSE(attributes.value("data-piece").isEmpty());
      pieceIndices[side + attributes.value("data-piece").toString().toStdString()].push_back(
          attributes.value("data-index").toInt());
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  ASSERT_GE(pages.size(), 2u);
  for (std::size_t k = 0; k < pages.size(); ++k)
    EXPECT_EQ(pages[k], "page-" + std::to_string(k + 1));
  // The band of this order 9 map has 27 triangles, and each is drawn once on a front page and once
  // on a back page, 54 in all.
  EXPECT_EQ(triangles, 2 * 27);
  EXPECT_EQ(indices["front"].size(), 27u);
  EXPECT_EQ(indices["back"].size(), 27u);
  // Checked first because strokes[...] would add an empty colour for a layer that is absent, and
  // the comparisons could then pass without it.
  ASSERT_TRUE(strokes.count("cut") && strokes.count("score") && strokes.count("registration"));
  EXPECT_NE(strokes["cut"], strokes["score"]);
  EXPECT_NE(strokes["cut"], strokes["registration"]);
  EXPECT_NE(strokes["score"], strokes["registration"]);
  // Each piece's triangles count on from where the piece before ended.
  for (const auto& [piece, numbers] : pieceIndices) {
    // Within one side of one piece the indices must rise by one in drawing order: 4, 5, 6 passes,
    // 4, 6 does not.
    for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
  }
  // Each piece is outlined on its front page and again on its back page.
  EXPECT_EQ(cutPaths, 2 * pieces);
  EXPECT_GT(bleeds, 0);
}

// An SVG renderer draws each triangle in its face's colour where it lies.
TEST_F(TemplateCommandTest, TheSvgRendersTheFacesWhereTheyLie) {
  generate(6);
  view(6, 1);
  const std::string name = path("t.svg");
  ASSERT_EQ(makeTemplate(name).size(), 1u);
  QSvgRenderer renderer(QString::fromStdString(name));
  ASSERT_TRUE(renderer.isValid());
  const double scale = 4;  // pixels per millimetre
  const QRectF box = renderer.viewBoxF();
  // The view box is in millimetres and the renderer stretches it over the whole image, so a point
  // in millimetres times the scale is its pixel. A width of 210 mm gives 840 pixels.
  QImage image(static_cast<int>(box.width() * scale), static_cast<int>(box.height() * scale),
               QImage::Format_RGB32);
  // A new QImage starts with undefined pixels, so the paper has to be painted before the drawing
  // goes on top.
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();

  // Index 4 is the first map of order 6, the one view(6, 1) shows, so the template worked out here
  // has the same layout as the file.
  const FoldingTemplate t = makeFoldingTemplate({"", programCatalogue().mapTable[4], 6, false}, {});
  for (const PlacedPiece& p : t.pieces) {
    for (int k = p.piece.first; k <= p.piece.last; ++k) {
      // Between the centre and a corner, clear of the number and the letters.
      const StripPoint c = t.layout.centre[k];
      const StripPoint v = t.layout.corner[k][1];
      // Goes six tenths of the way from the centre to corner 1: with the centre at (0, 0) and the
      // corner at (10, 0), the point is (6, 0). onFront then turns layout units into a place on
      // the sheet's front page.
      const platform::PagePoint at =
          t.onFront(p, {c.x + 0.6 * (v.x - c.x), c.y + 0.6 * (v.y - c.y)});
      // The SVG stacks its pages downwards with 10 mm between them, two pages to a sheet. On A4
      // the front of sheet 1 therefore starts at 2 * (297 + 10) = 614 mm.
      const double top = p.sheet * 2 * (t.paper().heightMm + 10);
      const QColor pixel =
          image.pixelColor(static_cast<int>(at.x * scale), static_cast<int>((top + at.y) * scale));
      const platform::Color face = faceColor(t.plan.band.triangles[k].front);
      // The colours can be compared exactly because the point lies well inside the fill, away from
      // edges that smoothing would blend.
      EXPECT_EQ(pixel,
                QColor(platform::redOf(face), platform::greenOf(face), platform::blueOf(face)))
          << "triangle " << k;
    }
  }
}

// Measured with the font the PDF uses, every recipe line keeps within the
// printable width.
TEST_F(TemplateCommandTest, RecipeLinesFitThePage) {
  // Maps of order 21 have many numbers to list, which puts the recipe's line breaking under more
  // strain than small ones. The fixed seed keeps the five maps the same from run to run.
  for (const MapCase& m : sampledMaps(21, 5, 3)) {
    for (const int paper : {0, 1}) {
      const FoldingTemplate t = makeFoldingTemplate(templateMapOf(m, true), {12.5, paper});
      for (const RecipeLine& line : t.recipe) {
        QFont font("DejaVu Sans");
        // Pixel sizes are whole numbers, so the text is measured at a hundred times its size, one
        // pixel standing for a hundredth of a millimetre. An advance of 12000 then means 120 mm.
        font.setPixelSize(static_cast<int>(recipeTextMm * 100));
        const double width =
            QFontMetricsF(font).horizontalAdvance(QString::fromStdString(line.text)) / 100;
        // The indent uses up part of the line too, and the margin is taken off once for each side
        // of the page.
        EXPECT_LE(line.indentMm + width, t.paper().widthMm - 2 * pageMarginMm) << line.text;
      }
    }
  }
}
