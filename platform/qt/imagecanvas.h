#pragma once
#include <QFont>
#include <QImage>
#include <functional>

#include "platform/canvas.h"

namespace platform::qt {

// Turns a neutral font into a Qt font with antialiasing off, so that a pixel
// read back is exactly the colour written.
QFont toQFont(const Font& font);
QColor toQColor(Color color);
Color fromQColor(const QColor& color);

// A canvas drawing into an RGB32 image. Nothing is antialiased.
class ImageCanvas : public Canvas {
 public:
  ImageCanvas(int width, int height);

  const QImage& image() const { return image_; }
  // A new size keeps what fits and fills the rest white.
  void resize(int width, int height);

  // Called after every operation that changed pixels.
  std::function<void()> onDrawn;

  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void fillRect(const Rect& r) override;
  int textWidth(const std::string& text) override;
  int textHeight(const std::string& text) override;
  void textOut(int x, int y, const std::string& text) override;
  Color pixel(int x, int y) override;

 private:
  void drawn();

  QImage image_;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace platform::qt
