#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>

#include "platform/canvas.h"
#include "platform/displaylist.h"
#include "platform/qt/shapestamps.h"

namespace platform::qt {

// Turns a neutral font into a Qt font with antialiasing off, so that a pixel
// read back is exactly the colour written.
QFont toQFont(const Font& font);
QColor toQColor(Color color);
Color fromQColor(const QColor& color);

// A canvas drawing into an RGB32 image. Nothing is antialiased.
//
// A redraw is thousands of small calls, so one painter stays open on the
// image between them and only the state that changed is handed to it. The
// raster painter writes straight into the image, so a pixel read in between
// sees every call before it. Whoever takes the image as a whole gets it with
// the painter closed. Wide-pen shapes are written from stamps of what Qt drew
// for the same shape before.
class ImageCanvas : public Canvas {
 public:
  ImageCanvas(int width, int height);
  ~ImageCanvas() override;
  ImageCanvas(const ImageCanvas&) = delete;
  ImageCanvas& operator=(const ImageCanvas&) = delete;

  const QImage& image() const;
  // A new size keeps what fits and fills the rest white.
  void resize(int width, int height);

  // Starts keeping the drawing calls, in a list that begins with the image
  // white, as it is when made; or stops and empties the list.
  void setRecording(bool on);
  const DisplayList& displayList() const { return list_; }

  // Called after every operation that changed pixels.
  std::function<void()> onDrawn;

  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void polygon(std::span<const Point> points) override;
  void fillRect(const Rect& r) override;
  int textWidth(const std::string& text) override;
  int textHeight(const std::string& text) override;
  void textOut(int x, int y, const std::string& text) override;
  Color pixel(int x, int y) override;

 private:
  // What the open painter was last given; compared before handing it more.
  struct PainterState {
    std::optional<Pen> pen;
    std::optional<Color> brush;
    std::optional<Color> textColor;
    std::optional<PenMode> mode;
    bool font = false;
  };

  void drawn();
  QPainter& painter();
  void finishPainting() const;
  // Writes a recorded shape in the pen's and brush's colours; false when Qt
  // must draw it.
  bool drawStamp(const Stamp* stamp, int x, int y);
  void usePen();
  void useMode(PenMode mode);
  // The Qt font and its metrics for the canvas font, made again only when it changed.
  const QFontMetrics& metrics();

  QImage image_;
  mutable QPainter painter_;
  mutable PainterState state_;
  ShapeStamps stamps_;
  int penX_ = 0;
  int penY_ = 0;

  std::optional<Font> cachedFont_;
  QFont qfont_;
  std::optional<QFontMetrics> metrics_;

  bool recording_ = false;
  DisplayList list_;
};

}  // namespace platform::qt
