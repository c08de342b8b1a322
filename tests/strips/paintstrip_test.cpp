/*
 * Checks the drawing of strips mainly by reading back recorded canvas calls. The fixture generates
 * maps, wraps the canvas in a recorder and draws with the options the Parameters window holds at
 * that moment, so a test sets the controls, calls draw and then looks at the calls. Lines are
 * rebuilt from moveTo and lineTo, and texts are told apart by font colour. Tests that compare
 * calls after several drawings clear the recorder in between.
 */
#include "strips/paintstrip.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/pixel.h"
#include "shell/viewcommand.h"
#include "stripcases.h"
#include "strips/drawstrip.h"
#include "strips/stripgeometry.h"
#include "support/programtest.h"
#include "support/recordingcanvas.h"

namespace {

using platform::Color;

struct Segment {
  int x1, y1, x2, y2;
  Color color;
  int width;
  bool operator==(const Segment&) const = default;
};

// Lets googletest print a segment when a comparison fails. The stream goes back to dec after the
// colour, because hex would otherwise stay on for the width and later numbers.
std::ostream& operator<<(std::ostream& os, const Segment& s) {
  return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") colour " << std::hex
            << s.color << std::dec << " width " << s.width;
}

// A valid order-21 code: starting from the order-3 walk, the first 0 is
// replaced by 1001 again and again, which is how a walk gains a face.
MapCode order21Code() {
  // Each replacement adds three digits and one face: 000 becomes 100100, then 110010100. Eighteen
  // of them reach 57 digits, which is 3 * 21 - 6. The search finds a 0 each time, as 1001 brings
  // two.
  std::string bits = "000";
  while (bits.size() < 57) bits.replace(bits.find('0'), 1, "1001");
  return codeOf(bits.c_str());
}

class StripDrawingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    generate(7);
    fparameters->sview.setItemIndex(showStrips);
    // The recorder is built over the real canvas, whose pixels and text sizes some tests also
    // read. Attaching it to the paint box records a view started from a button too.
    recorder = std::make_unique<RecordingCanvas>(*canvas);
    fmain->canvas1.attachCanvas(recorder.get());
  }

  // Draws as the Parameters window's options say.
  DrawingReport draw(int index, int left = 10, int right = 1038, int top = 10, int bottom = 732) {
    // The default cell is the 1048 by 742 paint box less a margin of 10 pixels on each side.
    DrawingReport report;
    run([&] {
      report = drawStrip(recorder.get(), programCatalogue(), index,
                         optionsFromFields().stripStyle(), left, right, top, bottom);
    });
    return report;
  }

  // Every line drawn, from the point the pen stood at.
  std::vector<Segment> segments() const {
    std::vector<Segment> result;
    int x = 0, y = 0;
    for (const auto& call : recorder->calls) {
      // The line is stored before the position moves on, so x and y still hold its start; its end
      // then becomes the start of a following lineTo.
      if (call.op == "lineTo") {
        result.push_back({x, y, call.args[0], call.args[1], call.pen.color, call.pen.width});
      }
      if (call.op == "moveTo" || call.op == "lineTo") {
        x = call.args[0];
        y = call.args[1];
      }
    }
    return result;
  }
  std::vector<Segment> segmentsIn(Color color) const {
    std::vector<Segment> result;
    for (const auto& s : segments()) {
      if (s.color == color) result.push_back(s);
    }
    return result;
  }
  std::vector<std::string> textsIn(Color color) const {
    std::vector<std::string> result;
    for (const auto& call : recorder->only("textOut")) {
      if (call.font.color == color) result.push_back(call.text);
    }
    return result;
  }

  // The paint box is given only a plain pointer to this, so it must live as long as the box may
  // draw.
  std::unique_ptr<RecordingCanvas> recorder;
};

constexpr Color black = platform::clBlack;
constexpr Color green = platform::clGreen;
constexpr Color red = platform::clRed;
constexpr Color silver = platform::clSilver;
constexpr Color blue = platform::clBlue;

}  // namespace

TEST_F(StripDrawingTest, Order3FrontViewEdgesAndMarkers) {
  draw(1);
  // The strip is two sides long, so a side is (1038 - 10) / 2 = 514 pixels and a triangle 514 *
  // 0.866 = 445 high. That gives the x values 10, 524 and 1038 and the lower y of 455.
  const std::vector<Segment> expected = {
      {10, 10, 524, 10, black, 3},   {524, 10, 267, 455, black, 3},   // triangle 0
      {524, 10, 781, 455, black, 3}, {781, 455, 267, 455, black, 3},  // triangle 1
      {524, 10, 1038, 10, black, 3}, {1038, 10, 781, 455, green, 3},  // triangle 2
      {10, 10, 267, 455, red, 3},                                     // start marker
  };
  EXPECT_EQ(segments(), expected);
  // Both points lie halfway along the slanted end edges, as in (1038 + 781) / 2 = 909, and show
  // that the colours reached the real canvas.
  EXPECT_EQ(canvas->pixel(909, 232), green);
  EXPECT_EQ(canvas->pixel(138, 232), red);
  EXPECT_TRUE(errors.empty());
}

TEST_F(StripDrawingTest, BackViewMirrorsTheStrip) {
  fparameters->sback.setChecked(true);
  fparameters->sthin.setChecked(true);
  draw(1);
  const auto markers = segmentsIn(red);
  ASSERT_EQ(markers.size(), 1u);
  // Mirroring in this cell takes x to 1048 - x, so the start edge from 10 to 267 now runs from
  // 1038 to 781.
  EXPECT_EQ(markers[0], (Segment{1038, 10, 781, 455, red, 1}));
  const auto ends = segmentsIn(green);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], (Segment{10, 10, 267, 455, green, 1}));
}

TEST_F(StripDrawingTest, CentreLinesJoinTheCentresBeforeTheEdges) {
  fparameters->scenter.setChecked(true);
  draw(1);
  ASSERT_GE(recorder->calls.size(), 3u);
  EXPECT_EQ(recorder->calls[0].op, "moveTo");
  EXPECT_EQ(recorder->calls[0].args, (std::vector<int>{267, 158}));
  // The third centre is nudged one pixel right and up.
  const std::vector<Segment> expected = {{267, 158, 524, 307, silver, 3},
                                         {524, 307, 782, 157, silver, 3}};
  EXPECT_EQ(segmentsIn(silver), expected);
  // Two lines join the three centres, and the seven lines of the plain strip follow.
  EXPECT_EQ(segments().size(), 2u + 7u);
}

// Main numbers centred on each triangle, the other side small and blue
// beneath, all on white.
TEST_F(StripDrawingTest, FaceNumbersOfTheOrder3Strip) {
  struct Case {
    bool back;
    int complete;
    std::vector<std::string> main, second;
    // Left empty where positions are not checked, as in the row for the complete strip.
    std::vector<PixelPoint> centres;
  };
  const Case cases[] = {
      {false, 0, {"1", "2", "2"}, {"3", "3", "1"}, {{267, 158}, {524, 307}, {781, 158}}},
      {true, 0, {"3", "3", "1"}, {"1", "2", "2"}, {{781, 158}, {524, 307}, {267, 158}}},
      {false,
       1,
       {"1", "2", "2", "3", "3", "1", "1", "2", "2"},
       {"3", "3", "1", "1", "2", "2", "3", "3", "1"},
       {}},
  };
  for (const auto& c : cases) {
    recorder->calls.clear();
    fparameters->sfaces.setChecked(true);
    fparameters->sback.setChecked(c.back);
    fparameters->scomplete.setItemIndex(c.complete);
    draw(1);
    EXPECT_EQ(textsIn(black), c.main);
    EXPECT_EQ(textsIn(blue), c.second);

    const auto texts = recorder->only("textOut");
    ASSERT_EQ(texts.size(), 2 * c.main.size());
    for (std::size_t k = 0; k < c.centres.size(); ++k) {
      // The texts alternate: the main number of triangle k is at 2k and the other side's at 2k +
      // 1. The count asserted above keeps both inside the list.
      const auto& main = texts[2 * k];
      const auto& second = texts[2 * k + 1];
      EXPECT_EQ(main.brush.color, platform::clWhite);
      EXPECT_EQ(main.font.height, fparameters->FontDialog1.font.height);
      EXPECT_EQ(second.font.height, 11);  // 8 points
      // Text size depends on the font, so the canvas gets the recorded one before it measures.
      canvas->font = main.font;
      const int half = canvas->textHeight(main.text) / 2;
      EXPECT_EQ(main.args[0] + canvas->textWidth(main.text) / 2, c.centres[k].x);
      EXPECT_EQ(main.args[1] + half, c.centres[k].y);
      canvas->font = second.font;
      EXPECT_EQ(second.args[0] + canvas->textWidth(second.text) / 2, c.centres[k].x);
      // The small number starts where the lower half of the main one ends.
      EXPECT_EQ(second.args[1], c.centres[k].y + half);
    }
  }
}

TEST_F(StripDrawingTest, BackNumbersCanBeLeftOut) {
  fparameters->sfaces.setChecked(true);
  fparameters->sbacknumbers.setChecked(false);
  draw(1);
  EXPECT_EQ(textsIn(black), (std::vector<std::string>{"1", "2", "2"}));
  EXPECT_EQ(recorder->only("textOut").size(), 3u);
}

TEST_F(StripDrawingTest, OptionsOffDrawNothingOfTheirKind) {
  // Set beforehand so that finding both values again afterwards shows the drawing left brush and
  // font as they were.
  recorder->brush.color = platform::clRed;
  recorder->font.name = "Courier New";
  fparameters->sshowlines.setChecked(false);
  fparameters->sbacknumbers.setChecked(true);  // without face numbers it writes nothing
  draw(1);
  EXPECT_TRUE(segments().empty());
  EXPECT_TRUE(recorder->only("pixel").empty());
  EXPECT_TRUE(recorder->only("textOut").empty());
  EXPECT_EQ(recorder->brush.color, platform::clRed);
  EXPECT_EQ(recorder->font.name, "Courier New");
  EXPECT_EQ(recorder->pen.width, 3);
}

// White numbers would not show on the white strip: they are drawn black,
// and the font the user chose stays as it is.
TEST_F(StripDrawingTest, AWhiteFaceFontIsDrawnBlack) {
  fparameters->FontDialog1.font.color = platform::clWhite;
  fparameters->sfaces.setChecked(true);
  draw(1);
  EXPECT_EQ(fparameters->FontDialog1.font.color, platform::clWhite);
  EXPECT_EQ(textsIn(black).size(), 3u);
  EXPECT_TRUE(textsIn(platform::clWhite).empty());
}

TEST_F(StripDrawingTest, CaptionNamesAStripByItsOneThird) {
  EXPECT_EQ(draw(1).caption, "#1 (n=3 #1): 101");
  // The complete strip has 21 triangles, yet the caption keeps to the seven digits of order 7.
  fparameters->scomplete.setItemIndex(stripsComplete);
  EXPECT_EQ(draw(10).caption, "#10 (n=7 #4): 1100101");
  // Normalising picks the largest reading of the strip, and 1101011 is larger than 1100101.
  fparameters->snorm.setChecked(true);
  EXPECT_EQ(draw(10).caption, "#10 (n=7 #4): 1101011");
  EXPECT_EQ(fmain->caption(), "Quorvane");  // the caller shows it
}

TEST_F(StripDrawingTest, ANumberToViewThatIsNoNumberStopsTheView) {
  fparameters->torder.setText("7");
  fparameters->tnumber.setText("x");
  // This goes through the button instead of draw; the recorder attached to the paint box would
  // hold any line the view had drawn.
  run([] { fparameters->Button1.click(); });
  EXPECT_EQ(errors, (std::vector<std::string>{"'x' is not a valid integer value"}));
  EXPECT_TRUE(segments().empty());
}

// The complete strip of the first order-7 map (code 74524) closes its band
// over itself from triangle 12 on: triangles sharing a centre share one
// number text, and outer edges drawn over the band turn light blue.
TEST_F(StripDrawingTest, AnOverlappingBandSharesNumbersAndMarksItsEdges) {
  // The number lists below belong to this one code, so the test stops if map 7 is another.
  ASSERT_EQ(programCatalogue().mapTable[7], 074524u);
  fparameters->sfaces.setChecked(true);
  fparameters->scomplete.setItemIndex(stripsComplete);
  draw(7);
  // The 21 triangles give 12 texts: five hold one number, five hold two and two hold three, and 5
  // + 10 + 6 = 21.
  EXPECT_EQ(textsIn(black), (std::vector<std::string>{"3", "4", "5", "6", "7", "1,1", "2,2", "3,3",
                                                      "4,4", "5,5", "6,1,6", "2,7,2"}));
  EXPECT_EQ(textsIn(blue), (std::vector<std::string>{"1", "2", "3", "4", "5", "3,3", "4,4", "5,5",
                                                     "6,6", "7,7", "7,2,7", "1,6,1"}));

  const auto all = segments();
  ASSERT_EQ(all.size(), 2u * 21 + 1);
  int overlapping = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].color != platform::clLightBlue) continue;
    ++overlapping;
    EXPECT_GE(i, 2u * 12) << all[i];
  }
  // Without this the loop would also pass if no edge had turned light blue.
  EXPECT_GT(overlapping, 0);
}

// Each centre after the first is nudged m-1 pixels right and up, m counting
// afresh in each third.
TEST_F(StripDrawingTest, CentreLineShiftAtOrder21) {
  fparameters->scenter.setChecked(true);
  // With the edges off, the recorded lines are just those joining centres, which the count and the
  // indices below rely on.
  fparameters->sshowlines.setChecked(false);
  for (int complete = 0; complete <= 1; ++complete) {
    fparameters->scomplete.setItemIndex(complete);
    StripFaces s;
    ASSERT_TRUE(buildStripFaces(order21Code(), 21, s));
    // The layout needs the completed strip, so completeStrip works on a copy; paintStrip gets the
    // one third and completes it by the style it is given.
    StripFaces laidOut = s;
    const int count = complete == 1 ? completeStrip(laidOut, 21) : 21;
    StripLayout layout;
    layOutStrip(laidOut.strip, count, layout);
    // A cell far from the canvas edges keeps every pixel positive.
    const StripPlacement place = placeStrip(layout, false, 2000, 6000, 2000, 6000);

    recorder->calls.clear();
    run([&] {
      paintStrip(*recorder, 21, s, optionsFromFields().stripStyle(), 2000, 6000, 2000, 6000);
    });
    const auto lines = recorder->only("lineTo");
    ASSERT_EQ(static_cast<int>(lines.size()), count - 1);
    // Line k - 1 ends at centre k, so k starts at 1. The difference from the unshifted pixel is
    // the nudge, and a negative y points up.
    auto shiftAt = [&](int k) {
      const PixelPoint c = pixelOf(place, layout.x[k], layout.y[k]);
      return std::vector<int>{lines[k - 1].args[0] - c.x, lines[k - 1].args[1] - c.y};
    };
    EXPECT_EQ(shiftAt(1), (std::vector<int>{0, 0}));
    EXPECT_EQ(shiftAt(20), (std::vector<int>{19, -19}));
    if (complete == 1) {
      // Triangle 21 opens the second third with m = 0, so m - 1 puts it one pixel left and down.
      // Triangle 62 has m = 20 in the last third and moves by 19.
      EXPECT_EQ(shiftAt(21), (std::vector<int>{-1, 1}));
      EXPECT_EQ(shiftAt(22), (std::vector<int>{0, 0}));
      EXPECT_EQ(shiftAt(42), (std::vector<int>{-1, 1}));
      EXPECT_EQ(shiftAt(43), (std::vector<int>{0, 0}));
      EXPECT_EQ(shiftAt(62), (std::vector<int>{19, -19}));
    }
  }
}

// Cells the viewer makes from a tiny paint box have no or negative size; a
// script may ask for enormous ones. Nothing may overflow, all options on.
TEST_F(StripDrawingTest, DegenerateAndHugeCellsStayWithinInts) {
  struct Cell {
    int left, right, top, bottom;
  };
  // In turn: no size, a negative width from 50 to 10, no height, no width, then spans such as
  // INT_MIN to INT_MAX, whose difference of 4294967295 does not fit an int.
  const Cell cells[] = {
      {10, 10, 10, 10},
      {50, 10, 60, 20},
      {10, 1038, 10, 10},
      {10, 10, 10, 732},
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX},
      {INT_MAX, INT_MIN, INT_MAX, INT_MIN},
      {-2000000000, 2000000000, 0, 2000000000},
  };
  fparameters->sfaces.setChecked(true);
  fparameters->scenter.setChecked(true);
  fparameters->scomplete.setItemIndex(stripsComplete);
  for (bool back : {false, true}) {
    fparameters->sback.setChecked(back);
    for (const Cell& c : cells) {
      recorder->calls.clear();
      draw(10, c.left, c.right, c.top, c.bottom);
      for (const auto& call : recorder->calls) {
        for (int v : call.args) {
          // The value is widened before abs, because INT_MIN has no positive counterpart in an
          // int. The limit is just above half of INT_MAX, so a coordinate near either end of the
          // int range fails.
          ASSERT_LE(std::abs(static_cast<long long>(v)), 1100000000LL)
              << call.op << " in cell " << c.left << "," << c.right << "," << c.top << ","
              << c.bottom;
        }
      }
    }
  }
  EXPECT_TRUE(errors.empty());
}
