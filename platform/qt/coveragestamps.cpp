/*
 * Paints a line or ellipse once on a transparent scratch image, keeps the alpha of its pixels as
 * runs, and blends those runs wherever the shape is drawn again. Requests that pass the size
 * checks are looked up by a packed key and recorded on a miss. blendStamp clips the runs to the
 * target and passes them on in batches. The returned pointers lead into the stamp map, so use one
 * before asking for another shape: a miss can empty the map.
 */
#include "platform/qt/coveragestamps.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/coverageblend.h"

namespace platform::qt {

namespace {

// Larger shapes are few (a single map filling the window) and the painter
// draws them in reasonable time.
constexpr int maxExtent = 1024;
constexpr int maxPenWidth = 64;
// A redraw needs a few hundred; past this the stamps start again.
constexpr std::size_t maxStamps = 8192;

// Packs the shape into separate bit fields: dy from bit 0, dx from 20, the pen width from 40, the
// phases from 48 and 52, the kind at 56. Adding 4096 keeps a negative dx or dy out of the fields
// above: -3 is stored as 4093. The pen width has eight bits, so maxPenWidth must stay below 256.
std::uint64_t keyOf(bool isEllipse, int dx, int dy, int penWidth, int phaseX, int phaseY) {
  return (static_cast<std::uint64_t>(isEllipse) << 56) |
         (static_cast<std::uint64_t>(phaseX) << 52) | (static_cast<std::uint64_t>(phaseY) << 48) |
         (static_cast<std::uint64_t>(penWidth) << 40) |
         (static_cast<std::uint64_t>(dx + 4096) << 20) | static_cast<std::uint64_t>(dy + 4096);
}

QPen strokeOf(double width) {
  QPen pen(Qt::black);
  pen.setWidthF(width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Reads the coverage of what was painted on the scratch image as runs
// relative to the anchor.
void readRuns(const QImage& scratch, int anchorX, int anchorY, CoverageStamp& stamp,
              std::vector<CoverageStamp::Run>& runs) {
  for (int y = 0; y < scratch.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width();) {
      if (qAlpha(line[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      // Taken before the run's bytes are appended, so it points at the first of them. Alphas 0,
      // 90, 255, 40, 0 give one run of length 3.
      const auto offset = static_cast<std::uint32_t>(stamp.coverage.size());
      while (x < scratch.width() && qAlpha(line[x]) != 0) {
        stamp.coverage.push_back(static_cast<std::uint8_t>(qAlpha(line[x])));
        ++x;
      }
      runs.push_back({static_cast<std::int16_t>(y - anchorY),
                      static_cast<std::int16_t>(start - anchorX),
                      static_cast<std::int16_t>(x - start), offset});
    }
  }
}

void blendRuns(const StampTarget& image, const CoverageStamp& stamp,
               const std::vector<CoverageStamp::Run>& runs, int x, int y, QRgb colour) {
  // A stamp has a few dozen runs: they are clipped here and blended in
  // batches, so choosing the way to blend them costs once per batch.
  constexpr int batch = 64;
  CoverageSpan spans[batch];
  int count = 0;
  for (const CoverageStamp::Run& run : runs) {
    const int row = y + run.dy;
    if (row < 0 || row >= image.height) continue;
    int from = x + run.dx;
    const int to = std::min(from + run.length, image.width);
    const std::uint8_t* cover = stamp.coverage.data() + run.offset;
    // A run from -2 with length 5 ends at 3: two coverage bytes are skipped and three pixels
    // remain. The end must be worked out before the start is moved to 0.
    if (from < 0) {
      cover -= from;
      from = 0;
    }
    if (from >= to) continue;
    spans[count++] = {reinterpret_cast<QRgb*>(image.bits + row * image.bytesPerLine) + from, cover,
                      to - from};
    if (count == batch) {
      blendCoverageSpans(spans, count, colour);
      count = 0;
    }
  }
  blendCoverageSpans(spans, count, colour);
}

}  // namespace

CoverageStamp CoverageStamps::record(const Shape& shape) const {
  const double r = ratio_;
  const double stroke = shape.penWidth * r;
  // Half the stroke reaches past the outline, and two more pixels leave room for the phase and the
  // soft edge. A pen of 3 at ratio 1.5 is 4.5 wide, so the pad is 3 + 2 = 5.
  const int pad = static_cast<int>(std::ceil(stroke / 2)) + 2;
  const double spanX = std::abs(shape.dx) * r;
  const double spanY = std::abs(shape.dy) * r;
  // The anchor pixel, and the shape's first point within it.
  const int anchorX =
      pad + (shape.isEllipse ? 0 : static_cast<int>(std::ceil(std::max(0, -shape.dx) * r)));
  const int anchorY =
      pad + (shape.isEllipse ? 0 : static_cast<int>(std::ceil(std::max(0, -shape.dy) * r)));
  const QPointF start(anchorX + static_cast<double>(shape.phaseX) / phases,
                      anchorY + static_cast<double>(shape.phaseY) / phases);
  QImage scratch(static_cast<int>(std::ceil(spanX)) + 2 * pad + 2,
                 static_cast<int>(std::ceil(spanY)) + 2 * pad + 2,
                 QImage::Format_ARGB32_Premultiplied);
  CoverageStamp stamp;
  // If the image could not be allocated, recorded stays false; find keeps that entry and answers
  // null for it until the map is cleared.
  if (scratch.isNull()) return stamp;

  auto paint = [&](bool fill) {
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!shape.isEllipse) {
      painter.setPen(strokeOf(stroke));
      painter.drawLine(start, start + QPointF(shape.dx * r, shape.dy * r));
    } else if (fill) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::black);
      painter.drawEllipse(QRectF(start, QSizeF(shape.dx * r, shape.dy * r)));
    } else {
      painter.setPen(strokeOf(stroke));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QRectF(start, QSizeF(shape.dx * r, shape.dy * r)));
    }
  };
  if (shape.isEllipse) {
    // Inside and outline are read separately because each is blended in its own colour. paint
    // clears the scratch image first, so no fill is left in the pen's runs.
    paint(true);
    readRuns(scratch, anchorX, anchorY, stamp, stamp.fillRuns);
  }
  paint(false);
  readRuns(scratch, anchorX, anchorY, stamp, stamp.penRuns);
  // Added after the last run is read, because blendCoverageSpans may read past the end of that
  // run's coverage.
  stamp.coverage.resize(stamp.coverage.size() + coverageReadAhead, 0);
  stamp.recorded = true;
  return stamp;
}

const CoverageStamp* CoverageStamps::find(const Shape& shape) {
  const std::uint64_t key =
      keyOf(shape.isEllipse, shape.dx, shape.dy, shape.penWidth, shape.phaseX, shape.phaseY);
  auto found = stamps_.find(key);
  if (found == stamps_.end()) {
    if (stamps_.size() >= maxStamps) stamps_.clear();
    found = stamps_.emplace(key, record(shape)).first;
  }
  return found->second.recorded ? &found->second : nullptr;
}

const CoverageStamp* CoverageStamps::line(int dx, int dy, int penWidth, int phaseX, int phaseY) {
  if (penWidth < 1 || penWidth > maxPenWidth) return nullptr;
  // The limit is in device pixels: at ratio 2 a line may span 512 surface pixels each way.
  if (std::abs(dx) * ratio_ > maxExtent || std::abs(dy) * ratio_ > maxExtent) return nullptr;
  return find({false, dx, dy, penWidth, phaseX, phaseY});
}

const CoverageStamp* CoverageStamps::ellipse(int width, int height, int penWidth, int phaseX,
                                             int phaseY) {
  if (penWidth < 1 || penWidth > maxPenWidth || width < 0 || height < 0) return nullptr;
  if (width * ratio_ > maxExtent || height * ratio_ > maxExtent) return nullptr;
  return find({true, width, height, penWidth, phaseX, phaseY});
}

void blendStamp(const StampTarget& image, const CoverageStamp& stamp, int x, int y, QRgb fill,
                QRgb pen) {
  // A line has no fill runs, so the fill colour has no effect on it.
  blendRuns(image, stamp, stamp.fillRuns, x, y, fill);
  blendRuns(image, stamp, stamp.penRuns, x, y, pen);
}

}  // namespace platform::qt
