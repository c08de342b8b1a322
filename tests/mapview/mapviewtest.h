#pragma once
#include <utility>
#include <vector>

#include "../support/programtest.h"
#include "../support/recordingcanvas.h"
#include "mapview/drawmap.h"

// The program after a Generate, with a recording canvas over the image canvas.
class MapViewTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Draws map `index` in the cell as the Parameters window's options say,
  // on the recording canvas unless told otherwise.
  DrawingReport draw(int index, int left, int right, int top, int bottom);
  DrawingReport drawOn(platform::Canvas* canvas, int index, int left, int right, int top,
                       int bottom);

  using Point = std::pair<int, int>;
  // Where each call of one kind went; ellipses by their centre.
  std::vector<Point> points(const std::string& op) const;
  std::vector<Point> ellipseCentres() const;

  std::unique_ptr<RecordingCanvas> recorder;
};
