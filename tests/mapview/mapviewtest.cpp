#include "mapviewtest.h"

#include "forms/quorvane1.h"

void MapViewTest::SetUp() {
  ProgramTest::SetUp();
  recorder = std::make_unique<RecordingCanvas>(*canvas);
  fmain->canvas1.attachCanvas(recorder.get());
}

void MapViewTest::TearDown() {
  fmain->canvas1.attachCanvas(nullptr);
  ProgramTest::TearDown();
}

std::vector<MapViewTest::Point> MapViewTest::points(const std::string& op) const {
  std::vector<Point> result;
  for (const auto& call : recorder->only(op)) result.emplace_back(call.args[0], call.args[1]);
  return result;
}

std::vector<MapViewTest::Point> MapViewTest::ellipseCentres() const {
  std::vector<Point> result;
  for (const auto& call : recorder->only("ellipse")) {
    result.emplace_back((call.args[0] + call.args[2]) / 2, (call.args[1] + call.args[3]) / 2);
  }
  return result;
}
