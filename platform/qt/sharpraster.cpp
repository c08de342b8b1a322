#include "platform/qt/sharpraster.h"

#include <QPainter>
#include <cmath>

#include "platform/qt/imagecanvas.h"
#include "platform/qt/picturepainter.h"

namespace platform::qt {

namespace {

// A surface coordinate as a device pixel and the eighths of a pixel beyond it.
struct Anchor {
  int pixel;
  int phase;
};

Anchor anchorOf(double surface, double ratio) {
  const double device = surface * ratio;
  const double pixel = std::floor(device);
  int phase = static_cast<int>(std::lround((device - pixel) * CoverageStamps::phases));
  int whole = static_cast<int>(pixel);
  if (phase == CoverageStamps::phases) {
    ++whole;
    phase = 0;
  }
  return {whole, phase};
}

QRgb toQRgb(Color color) { return qRgb(redOf(color), greenOf(color), blueOf(color)); }

// Lines and ellipses in copy mode as stamps; what has no stamp is left to
// the painter.
class StampShortcut : public ShapeShortcut {
 public:
  StampShortcut(const StampTarget& image, CoverageStamps& stamps)
      : image_(image), stamps_(stamps) {}

  bool line(int x1, int y1, int x2, int y2, const Pen& pen) override {
    if (pen.mode != PenMode::Copy) return false;
    const int width = pen.width < 1 ? 1 : pen.width;
    const double o = penOffset(width);
    const Anchor ax = anchorOf(x1 + o, stamps_.ratio());
    const Anchor ay = anchorOf(y1 + o, stamps_.ratio());
    const CoverageStamp* stamp = stamps_.line(x2 - x1, y2 - y1, width, ax.phase, ay.phase);
    if (stamp == nullptr) return false;
    const QRgb colour = toQRgb(pen.color);
    blendStamp(image_, *stamp, ax.pixel, ay.pixel, colour, colour);
    return true;
  }

  bool ellipse(int x1, int y1, int x2, int y2, const Pen& pen, Color brush) override {
    if (pen.mode != PenMode::Copy) return false;
    const int width = pen.width < 1 ? 1 : pen.width;
    const double o = penOffset(width);
    const Anchor ax = anchorOf(x1 + o, stamps_.ratio());
    const Anchor ay = anchorOf(y1 + o, stamps_.ratio());
    const CoverageStamp* stamp = stamps_.ellipse(x2 - x1, y2 - y1, width, ax.phase, ay.phase);
    if (stamp == nullptr) return false;
    blendStamp(image_, *stamp, ax.pixel, ay.pixel, toQRgb(brush), toQRgb(pen.color));
    return true;
  }

 private:
  const StampTarget& image_;
  CoverageStamps& stamps_;
};

}  // namespace

void SharpRaster::draw(const DisplayList& list, QImage& image) {
  const double ratio = image.devicePixelRatio();
  if (!stamps_ || stamps_->ratio() != ratio) stamps_.emplace(ratio);
  // Stamps write the image's pixels beside the open painter; taking them
  // before it opens keeps the image from being copied away from it.
  const StampTarget target(image);
  QPainter painter(&image);
  StampShortcut shortcut(target, *stamps_);
  paintDisplayList(list, painter, &shortcut);
}

}  // namespace platform::qt
