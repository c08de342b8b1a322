/*
 * Generates the maps to order 10, slips a recording canvas between the main window's paint box and
 * the real canvas, and answers questions about the drawing from the recorded calls and the view
 * last drawn.
 */
#include "viewertest.h"

#include "forms/quorvane1.h"

void ViewerTest::SetUp() {
  ProgramTest::SetUp();
  generate(10);
  recorder = std::make_unique<RecordingCanvas>(*canvas);
  fmain->canvas1.attachCanvas(recorder.get());
}

void ViewerTest::TearDown() {
  // The paint box was given a bare pointer to the recorder, which the fixture owns, so it must let
  // go first.
  fmain->canvas1.attachCanvas(nullptr);
  ProgramTest::TearDown();
}

std::vector<ViewerTest::Point> ViewerTest::startMarkers() const {
  std::vector<Point> result;
  for (const auto& call : recorder->only("ellipse")) {
    // Face-label discs are red all through; the marker has a black rim.
    if (call.brush.color == platform::clRed && call.pen.color == platform::clBlack) {
      result.emplace_back((call.args[0] + call.args[2]) / 2, (call.args[1] + call.args[3]) / 2);
    }
  }
  return result;
}

const ViewGrid& ViewerTest::grid() const {
  static const ViewGrid none;
  return drawnView() ? drawnView()->grid : none;
}

// Needs a drawn view, as side is 0 before one. In the default grid i = 7 is column 2, row 1: left
// 2 * 209 + 10 = 428, top 158.
platform::Rect ViewerTest::cell(int i) const {
  const ViewGrid& g = grid();
  const int c = i % g.side;
  const int r = i / g.side;
  return {c * g.cellWidth + g.margin, r * g.cellHeight + g.margin, (c + 1) * g.cellWidth - g.margin,
          (r + 1) * g.cellHeight - g.margin};
}

bool ViewerTest::inCell(Point p, int i) const {
  const platform::Rect r = cell(i);
  return p.first >= r.left && p.first <= r.right && p.second >= r.top && p.second <= r.bottom;
}

bool ViewerTest::cleared() const { return !recorder->only("fillRect").empty(); }
