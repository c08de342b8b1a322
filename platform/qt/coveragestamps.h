#pragma once
#include <QImage>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::qt {

// How much of each pixel an antialiased shape covers, recorded once and then
// blended in anywhere else the same shape is drawn.
//
// Qt strokes an antialiased wide pen with round caps in about fifteen
// microseconds, and a grid of 400 cells holds tens of thousands of short
// lines and small circles of a few hundred distinct shapes. A shape's
// coverage depends only on where it lies within a pixel, so one recording
// serves every place with the same fraction; fractions are kept to an eighth
// of a pixel, far below what an eye can see.
struct CoverageStamp {
  // One horizontal run of pixels relative to the shape's anchor pixel, with
  // its coverage (0 to 255) at `offset` in `coverage`.
  struct Run {
    std::int16_t dy;
    std::int16_t dx;
    std::int16_t length;
    std::uint32_t offset;
  };
  // The brush's coverage (a filled shape's inside), blended first, then the pen's.
  std::vector<Run> fillRuns;
  std::vector<Run> penRuns;
  std::vector<std::uint8_t> coverage;  // and coverageReadAhead bytes more, unused
  bool recorded = false;
};

// The shapes are given in surface pixels; the stamps are in device pixels at
// one ratio. An anchor's fraction of a device pixel is given in eighths.
class CoverageStamps {
 public:
  static constexpr int phases = 8;

  explicit CoverageStamps(double ratio) : ratio_(ratio) {}
  double ratio() const { return ratio_; }

  // A line from the anchor to (dx, dy) surface pixels further, or null when
  // it is too large to keep.
  const CoverageStamp* line(int dx, int dy, int penWidth, int phaseX, int phaseY);
  // An ellipse in a box of width by height surface pixels from the anchor,
  // filled and outlined, or null.
  const CoverageStamp* ellipse(int width, int height, int penWidth, int phaseX, int phaseY);

 private:
  struct Shape {
    bool isEllipse;
    int dx;
    int dy;
    int penWidth;
    int phaseX;
    int phaseY;
  };
  const CoverageStamp* find(const Shape& shape);
  CoverageStamp record(const Shape& shape) const;

  double ratio_;
  std::unordered_map<std::uint64_t, CoverageStamp> stamps_;
};

// The pixels of an RGB32 image, taken once for many stamps.
struct StampTarget {
  explicit StampTarget(QImage& image)
      : bits(image.bits()),
        bytesPerLine(image.bytesPerLine()),
        width(image.width()),
        height(image.height()) {}
  uchar* bits;
  qsizetype bytesPerLine;
  int width;
  int height;
};

// Blends a stamp in with its anchor at device pixel (x, y), clipped to the image.
void blendStamp(const StampTarget& image, const CoverageStamp& stamp, int x, int y, QRgb fill,
                QRgb pen);

}  // namespace platform::qt
