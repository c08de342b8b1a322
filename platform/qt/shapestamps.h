#pragma once
#include <QImage>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::qt {

// The pixels Qt paints for one wide-pen line or ellipse, recorded once and
// then written anywhere else the same shape is drawn.
//
// Stroking a wide pen with round caps costs Qt microseconds a call, and a
// redraw of the grid strokes tens of thousands of short lines of a few
// hundred distinct shapes. Qt's aliased rasteriser places a line's pixels the
// same wherever the line lies, so one recording serves every place. Ellipses
// are not like that for every size (the outline of a few small ones shifts by
// a pixel between regions of the image), so only sizes seen to be the same at
// every place are recorded.
struct Stamp {
  // One horizontal run of pixels, relative to the shape's first point.
  struct Run {
    std::int16_t dy;
    std::int16_t dx;
    std::int16_t length;
    bool outline;  // the pen's colour; otherwise the brush's
  };
  // Each pixel appears in one run: the outline where the pen covered the fill.
  std::vector<Run> runs;
  // False when the shape could not be recorded and Qt draws it each time.
  bool recorded = false;
  // The extent of the runs, relative to the first point.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class ShapeStamps {
 public:
  // The stamp of a line from (0, 0) to (dx, dy), or null when Qt must draw it.
  const Stamp* line(int dx, int dy, int penWidth);
  // The stamp of the ellipse inscribed in (0, 0)..(width, height), or null.
  const Stamp* ellipse(int width, int height, int penWidth);

 private:
  const Stamp* find(std::uint64_t key, int dx, int dy, int penWidth, bool isEllipse);

  std::unordered_map<std::uint64_t, Stamp> stamps_;
};

// Writes a stamp with its first point at (x, y); false, having written
// nothing, when any of it would fall outside the image.
bool applyStamp(QImage& image, const Stamp& stamp, int x, int y, QRgb fill, QRgb outline);

}  // namespace platform::qt
