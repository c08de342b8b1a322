#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "../support/programtest.h"
#include "../support/recordingcanvas.h"

// The program after a Generate to order 10, drawing through a recording canvas.
class ViewerTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  using Point = std::pair<int, int>;
  // The red start marker of every map drawn, in drawing order.
  std::vector<Point> startMarkers() const;
  // The grid of the view drawn; all zero before any.
  const ViewGrid& grid() const;
  // The inner rectangle of grid cell i as the view drawn describes it.
  platform::Rect cell(int i) const;
  bool inCell(Point p, int i) const;
  bool cleared() const;

  std::unique_ptr<RecordingCanvas> recorder;
};
