#include "mapview/facelabels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>

#include "platform/pixel.h"
#include "strips/facesequence.h"

namespace {

// The faces seen at one lattice point, in the order first seen. A point is
// visited at most once per walk entry, so a label as long as the walk never
// has to drop a number, however crowded the point.
struct PointLabel {
  int count;
  std::uint8_t faces[MapWalk::capacity];
};

void addFace(PointLabel& label, int face) {
  for (int f = 0; f < label.count; ++f) {
    if (label.faces[f] == face) return;
  }
  if (label.count < MapWalk::capacity) label.faces[label.count++] = static_cast<std::uint8_t>(face);
}

// "3" or "8,2": the faces separated by commas.
std::string labelText(const PointLabel& label) {
  char text[4 * MapWalk::capacity + 1];
  int length = 0;
  for (int f = 0; f < label.count; ++f) {
    length += std::snprintf(text + length, sizeof text - length, "%d,", label.faces[f]);
  }
  return std::string(text, length > 0 ? length - 1 : 0);
}

// The most recent earlier visit of entry j's lattice point, or -1.
int earlierVisit(const MapWalk& walk, int j) {
  constexpr double tolerance = 0.01;
  for (int i = j + 1; i <= walk.top; ++i) {
    if (std::fabs(walk.pointX[j] - walk.pointX[i]) < tolerance &&
        std::fabs(walk.pointY[j] - walk.pointY[i]) < tolerance) {
      return i;
    }
  }
  return -1;
}

}  // namespace

void drawFaceLabels(platform::Canvas& canvas, const MapWalk& walk, const MapPlacement& place) {
  const double s = place.scale;
  // The barbs trail 30 degrees either side of the reverse heading; they start
  // against the first heading (-60 degrees) and turn with it.
  const double up = std::numbers::pi / 2;
  const double back = 5 * std::numbers::pi / 6;
  double b1x = 0.2 * std::cos(up);
  double b1y = 0.2 * std::sin(up);
  double b2x = 0.2 * std::cos(back);
  double b2y = 0.2 * std::sin(back);

  FaceSequence seq{};
  startFaceSequence(seq);
  PointLabel labels[MapWalk::capacity];

  int previousColumn = pixelColumn(place, 0);
  int previousRow = pixelRow(place, 0);
  for (int j = walk.top; j >= 0; --j) {
    const int k = walk.top - j;
    const bool left = turnsLeft(walk.code, j);
    const int column = pixelColumn(place, walk.pointX[j]);
    const int row = pixelRow(place, walk.pointY[j]);

    // Arrowhead three fifths of the way along the segment arriving here.
    canvas.pen.color = platform::clSilver;
    const int tipColumn = (2 * previousColumn + 3 * column) / 5;
    const int tipRow = (2 * previousRow + 3 * row) / 5;
    canvas.moveTo(tipColumn, tipRow);
    canvas.lineTo(platform::truncateToPixel(tipColumn + s * b1x),
                  platform::truncateToPixel(tipRow - s * b1y));
    canvas.moveTo(tipColumn, tipRow);
    canvas.lineTo(platform::truncateToPixel(tipColumn + s * b2x),
                  platform::truncateToPixel(tipRow - s * b2y));
    turnHeading(left, b1x, b1y);
    turnHeading(left, b2x, b2y);

    const platform::Color colour =
        j == 0 ? platform::clRed : (left ? platform::clGreen : platform::clBlue);
    canvas.pen.color = colour;
    canvas.brush.color = colour;

    // A left turn at an open position of the sequence is where a face was attached.
    if (seq.tt[k] == 0 && left && canAttach(seq, k)) attachFace(seq, k);
    const int face = seq.faces[k];

    const int visit = earlierVisit(walk, j);
    if (visit < 0) {
      labels[j].count = 0;
    } else {
      labels[j] = labels[visit];
    }
    addFace(labels[j], face);

    const std::string text = labelText(labels[j]);
    const int width = canvas.textWidth(text);
    const int height = canvas.textHeight(text);
    const int radius = std::max(width / 2 + 4, height / 2 + 1);
    canvas.ellipse(column - radius, row - radius, column + radius, row + radius);
    canvas.font.color = platform::clWhite;
    canvas.textOut(column - width / 2, row - height / 2, text);

    previousColumn = column;
    previousRow = row;
  }
}
