/*
 * Lets Qt paint a shape once on a scratch image, keeps the result as horizontal runs of pixels,
 * and copies those runs wherever the shape is needed again. ShapeStamps checks the limits first,
 * then looks the shape up by a packed key and records it on a miss. A null stamp, or false from
 * applyStamp, leaves the drawing to the caller. The runs note only fill or outline, so one stamp
 * serves all colours.
 */
#include "platform/qt/shapestamps.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdlib>

namespace platform::qt {

namespace {

// Larger shapes are rare and cheap to draw next to the memory they would hold.
constexpr int maxExtent = 1023;
constexpr int maxPenWidth = 16;
// A redraw needs a few hundred; past this the stamps start again.
constexpr std::size_t maxStamps = 8192;

// Wide-pen ellipses whose pixels were compared at every place of a
// 4096-pixel square: nodes and start markers of maps.
struct EllipseSize {
  int width;
  int height;
  int penWidth;
};
constexpr EllipseSize placeIndependentEllipses[] = {{8, 8, 3}};

// Marks to tell the scratch image's pixels apart, not colours that are shown. Their alpha is FF
// because that is how RGB32 pixels read back, and they are compared as whole values.
constexpr QRgb background = 0xFFFFFFFF;
constexpr QRgb fillMark = 0xFFFF0000;
constexpr QRgb outlineMark = 0xFF000000;

std::uint64_t keyOf(bool isEllipse, int dx, int dy, int penWidth) {
  // The 2048 keeps negative offsets from spilling into the neighbouring fields: within maxExtent
  // the sums run from 1025 to 3071 and fit their 16 bits. A line to (3, -2) stores 2051 and 2046.
  return (static_cast<std::uint64_t>(isEllipse) << 40) |
         (static_cast<std::uint64_t>(penWidth) << 32) |
         (static_cast<std::uint64_t>(dx + 2048) << 16) | static_cast<std::uint64_t>(dy + 2048);
}

// Draws the shape as the canvas would, on white, with its first point at
// (originX, originY), and reads its runs back.
Stamp record(int dx, int dy, int penWidth, bool isEllipse) {
  // The margin leaves room for the pen around the shape, and a negative extent moves the origin so
  // that the far end stays inside. For dx -5 and pen 3, the pad is 5, the origin 10, the far end 5
  // and the width 16.
  const int pad = penWidth + 2;
  const int originX = pad + std::max(0, -dx);
  const int originY = pad + std::max(0, -dy);
  QImage scratch(std::abs(dx) + 2 * pad + 1, std::abs(dy) + 2 * pad + 1, QImage::Format_RGB32);
  scratch.fill(background);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor::fromRgb(outlineMark)};
    pen.setWidth(penWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    if (isEllipse) {
      painter.setBrush(QColor::fromRgb(fillMark));
      painter.drawEllipse(
          QRect(QPoint(originX, originY), QPoint(originX + dx - 1, originY + dy - 1)));
    } else {
      painter.drawLine(originX, originY, originX + dx, originY + dy);
    }
  }

  Stamp stamp;
  // The extent starts inside out, so the first run found replaces all four values.
  stamp.left = scratch.width();
  stamp.top = scratch.height();
  stamp.right = -1;
  stamp.bottom = -1;
  for (int y = 0; y < scratch.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width();) {
      const QRgb colour = line[x];
      if (colour == background) {
        ++x;
        continue;
      }
      // A shape reaching the margin might have been cut off.
      if (colour != fillMark && colour != outlineMark) return Stamp{};
      const int start = x;
      while (x < scratch.width() && line[x] == colour) ++x;
      if (start == 0 || x == scratch.width() || y == 0 || y == scratch.height() - 1) {
        return Stamp{};
      }
      stamp.runs.push_back({static_cast<std::int16_t>(y - originY),
                            static_cast<std::int16_t>(start - originX),
                            static_cast<std::int16_t>(x - start), colour == outlineMark});
      stamp.left = std::min(stamp.left, start);
      stamp.right = std::max(stamp.right, x - 1);
      stamp.top = std::min(stamp.top, y);
      stamp.bottom = std::max(stamp.bottom, y);
    }
  }
  if (stamp.runs.empty()) return Stamp{};
  stamp.left -= originX;
  stamp.right -= originX;
  stamp.top -= originY;
  stamp.bottom -= originY;
  stamp.recorded = true;
  return stamp;
}

}  // namespace

const Stamp* ShapeStamps::find(std::uint64_t key, int dx, int dy, int penWidth, bool isEllipse) {
  auto found = stamps_.find(key);
  if (found == stamps_.end()) {
    // Clearing ends the life of every stamp handed out before, so a pointer from line() or
    // ellipse() should be used before the next lookup. Adding an entry alone leaves the others in
    // place.
    if (stamps_.size() >= maxStamps) stamps_.clear();
    // Failed recordings are stored too, so a shape that cannot be stamped is not tried again at
    // each call.
    found = stamps_.emplace(key, record(dx, dy, penWidth, isEllipse)).first;
  }
  return found->second.recorded ? &found->second : nullptr;
}

const Stamp* ShapeStamps::line(int dx, int dy, int penWidth) {
  if (penWidth < 2 || penWidth > maxPenWidth) return nullptr;
  if (std::abs(dx) > maxExtent || std::abs(dy) > maxExtent) return nullptr;
  return find(keyOf(false, dx, dy, penWidth), dx, dy, penWidth, false);
}

const Stamp* ShapeStamps::ellipse(int width, int height, int penWidth) {
  const bool known = std::any_of(
      std::begin(placeIndependentEllipses), std::end(placeIndependentEllipses),
      [&](const EllipseSize& e) {
        return e.width == width && e.height == height && e.penWidth == penWidth;
      });
  if (!known) return nullptr;
  return find(keyOf(true, width, height, penWidth), width, height, penWidth, true);
}

bool applyStamp(QImage& image, const Stamp& stamp, int x, int y, QRgb fill, QRgb outline) {
  // The whole extent is tested up front, which lets the loop write without clipping. In an image
  // 100 wide, a stamp with right 4 fits at x 95 but not at 96. The image must have 32-bit pixels.
  if (x + stamp.left < 0 || y + stamp.top < 0 || x + stamp.right >= image.width() ||
      y + stamp.bottom >= image.height()) {
    return false;
  }
  uchar* const bits = image.bits();
  const qsizetype bytesPerLine = image.bytesPerLine();
  for (const Stamp::Run& run : stamp.runs) {
    QRgb* const start = reinterpret_cast<QRgb*>(bits + (y + run.dy) * bytesPerLine) + x + run.dx;
    std::fill_n(start, run.length, run.outline ? outline : fill);
  }
  return true;
}

}  // namespace platform::qt
