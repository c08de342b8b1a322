/*
 * Puts a recording canvas over the program's image canvas for each test, draws single maps through
 * it, and turns the recorded calls back into points to compare.
 */
#include "mapviewtest.h"

#include "forms/quorvane1.h"
#include "shell/viewcommand.h"

void MapViewTest::SetUp() {
  ProgramTest::SetUp();
  recorder = std::make_unique<RecordingCanvas>(*canvas);
  fmain->canvas1.attachCanvas(recorder.get());
}

void MapViewTest::TearDown() {
  // Detached first, because the recorder goes with the fixture and the form must not be left
  // pointing at it.
  fmain->canvas1.attachCanvas(nullptr);
  ProgramTest::TearDown();
}

DrawingReport MapViewTest::draw(int index, int left, int right, int top, int bottom) {
  return drawOn(recorder.get(), index, left, right, top, bottom);
}

DrawingReport MapViewTest::drawOn(platform::Canvas* on, int index, int left, int right, int top,
                                  int bottom) {
  DrawingReport report;
  run([&] {
    report = drawMap(on, programCatalogue(), index, optionsFromFields().mapStyle(), left, right,
                     top, bottom);
  });
  return report;
}

std::vector<MapViewTest::Point> MapViewTest::points(const std::string& op) const {
  std::vector<Point> result;
  for (const auto& call : recorder->only(op)) result.emplace_back(call.args[0], call.args[1]);
  return result;
}

std::vector<MapViewTest::Point> MapViewTest::ellipseCentres() const {
  std::vector<Point> result;
  for (const auto& call : recorder->only("ellipse")) {
    // The four arguments are two opposite corners of the box; corners 6 and 14 give 10, and an odd
    // sum loses its half.
    result.emplace_back((call.args[0] + call.args[2]) / 2, (call.args[1] + call.args[3]) / 2);
  }
  return result;
}
