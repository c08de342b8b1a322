#pragma once
#include <QImage>
#include <optional>

#include "platform/displaylist.h"
#include "platform/qt/coveragestamps.h"

namespace platform::qt {

// Draws display lists on RGB32 images with more device pixels than the
// surface had (a HiDPI screen, a PNG at 2x or 4x): antialiased, like
// paintDisplayList, with lines and ellipses blended in from coverage stamps
// so that a grid of 400 cells is drawn within a frame. The stamps are kept
// for the next drawing at the same ratio.
class SharpRaster {
 public:
  // Draws the list over the whole image; the image's device pixel ratio is
  // the number of its pixels to a surface pixel.
  void draw(const DisplayList& list, QImage& image);

 private:
  std::optional<CoverageStamps> stamps_;
};

}  // namespace platform::qt
