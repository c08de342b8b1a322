#pragma once
#include <utility>
#include <vector>

#include "../support/programtest.h"
#include "../support/recordingcanvas.h"

// The program after a Generate, with a recording canvas over the image canvas.
class MapViewTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  using Point = std::pair<int, int>;
  // Where each call of one kind went; ellipses by their centre.
  std::vector<Point> points(const std::string& op) const;
  std::vector<Point> ellipseCentres() const;

  std::unique_ptr<RecordingCanvas> recorder;
};
