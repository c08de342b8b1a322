#pragma once
#include <QWidget>

#include "platform/paintbox.h"
#include "platform/qt/imagecanvas.h"
#include "platform/qt/sharpraster.h"

namespace platform::qt {

// Shows a neutral paint box. The widget owns the image the program draws on
// and hands it to the paint box as its canvas, recording, with the display
// list of the drawing as the picture to save and print.
//
// On a screen of one device pixel per pixel the widget shows the image. On
// one with more (a HiDPI screen) it shows the display list drawn at the
// screen's resolution, antialiased, so lines, circles and numbers are as
// sharp as the controls around them; that drawing is made again only when
// the list or the ratio changed.
//
// A paint event that the window system asks for runs the paint box's paint
// handler and then copies the image to the screen. When the program draws on
// its own (a command, not a paint event) the image is already up to date, so
// only a copy is scheduled: the paint handler must not run twice for one
// command, and a paint handler that draws must not cause another paint.
// While a command runs, a paint only copies the image; the paint handler
// runs once the command is over.
class PaintBoxWidget : public QWidget {
 public:
  PaintBoxWidget(PaintBox& box, QWidget* parent);
  ~PaintBoxWidget() override;

  ImageCanvas& canvas() { return canvas_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void programDrew();
  void showHint(const QPoint& at, const QPoint& globalAt);
  // The display list drawn at the ratio, made again when either changed.
  const QImage& sharpImage(qreal ratio);

  PaintBox& box_;
  ImageCanvas canvas_;
  SharpRaster sharpRaster_;
  QImage sharp_;
  std::uint64_t sharpVersion_ = 0;
  bool copyOnly_ = false;
  bool painting_ = false;
  bool paintPostponed_ = false;
};

}  // namespace platform::qt
