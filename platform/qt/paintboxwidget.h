#pragma once
#include <QWidget>

#include "platform/paintbox.h"
#include "platform/qt/imagecanvas.h"

namespace platform::qt {

// Shows a neutral paint box. The widget owns the image the program draws on
// and hands it to the paint box as its canvas.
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

  PaintBox& box_;
  ImageCanvas canvas_;
  bool copyOnly_ = false;
  bool painting_ = false;
  bool paintPostponed_ = false;
};

}  // namespace platform::qt
