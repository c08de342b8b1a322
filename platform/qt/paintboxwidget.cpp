#include "platform/qt/paintboxwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>
#include <QToolTip>

#include "platform/application.h"
#include "platform/qt/busymode.h"
#include "platform/qt/errorbox.h"
#include "platform/qt/keys.h"

namespace platform::qt {

PaintBoxWidget::PaintBoxWidget(PaintBox& box, QWidget* parent)
    : QWidget(parent), box_(box), canvas_(box.width(), box.height()) {
  setObjectName(QString::fromStdString(box.name()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Keys belong to the window the box sits on.
  setFocusPolicy(Qt::NoFocus);
  // Its tips say which map is where; they help most just after View was
  // pressed in the Parameters window, while this window is not the active
  // one. Qt asks the window whether to show tips then.
  if (parent != nullptr) parent->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
  canvas_.onDrawn = [this] { programDrew(); };
  canvas_.setRecording(true);
  box_.viewChanged = [this] { programDrew(); };
  box_.attachCanvas(&canvas_, &canvas_.displayList());
}

PaintBoxWidget::~PaintBoxWidget() {
  box_.viewChanged = nullptr;
  if (box_.canvas() == &canvas_) box_.attachCanvas(nullptr);
}

void PaintBoxWidget::programDrew() {
  // Drawing inside the paint handler is copied when the handler returns.
  if (painting_ || copyOnly_) return;
  copyOnly_ = true;
  update();
}

void PaintBoxWidget::paintEvent(QPaintEvent*) {
  if (!copyOnly_ && !painting_ && application().busy()) {
    // A command is under way (Generate filling the catalogue): the paint
    // handler would read its work half done. Show the picture as it was and
    // paint properly once the command is over.
    if (!paintPostponed_) {
      paintPostponed_ = true;
      BusyMode::afterCommand([self = QPointer<PaintBoxWidget>(this)] {
        if (!self) return;
        self->paintPostponed_ = false;
        self->update();
      });
    }
  } else if (!copyOnly_ && !painting_) {
    painting_ = true;
    // An error box would open a modal loop in the middle of painting, which
    // can ask for this very paint again; show it once painting is over.
    try {
      box_.paint();
    } catch (const std::exception& e) {
      showExceptionLater(this, e.what());
    } catch (...) {
      showExceptionLater(this, "");
    }
    painting_ = false;
  }
  copyOnly_ = false;
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  if (ratio == 1) {
    painter.drawImage(0, 0, canvas_.image());
  } else {
    painter.drawImage(QPointF(0, 0), sharpImage(ratio));
  }
}

const QImage& PaintBoxWidget::sharpImage(qreal ratio) {
  const DisplayList& list = canvas_.displayList();
  if (!sharp_.isNull() && sharp_.devicePixelRatio() == ratio && sharpVersion_ == list.version()) {
    return sharp_;
  }
  const QSize pixels(static_cast<int>(std::ceil(list.width() * ratio)),
                     static_cast<int>(std::ceil(list.height() * ratio)));
  if (pixels.isEmpty()) return sharp_;
  if (sharp_.size() != pixels) sharp_ = QImage(pixels, QImage::Format_RGB32);
  sharp_.setDevicePixelRatio(ratio);
  sharpRaster_.draw(list, sharp_);
  sharpVersion_ = list.version();
  return sharp_;
}

void PaintBoxWidget::resizeEvent(QResizeEvent* event) {
  const QSize size = event->size();
  canvas_.resize(size.width(), size.height());
  box_.resized(size.width(), size.height());
  QWidget::resizeEvent(event);
}

void PaintBoxWidget::mousePressEvent(QMouseEvent* event) {
  MouseButton button;
  switch (event->button()) {
    case Qt::LeftButton:
      button = MouseButton::Left;
      break;
    case Qt::RightButton:
      button = MouseButton::Right;
      break;
    case Qt::MiddleButton:
      button = MouseButton::Middle;
      break;
    default:
      QWidget::mousePressEvent(event);
      return;
  }
  const ShiftState shift = shiftStateOf(event->modifiers(), event->buttons());
  const QPoint at = event->position().toPoint();
  application().handle([&] { box_.mouseDown(button, shift, at.x(), at.y()); });
  // A right click goes on to open the window's popup menu.
  event->setAccepted(button != MouseButton::Right);
}

}  // namespace platform::qt

namespace platform::qt {

void PaintBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press is a mouse-down of its own, as every press is.
  mousePressEvent(event);
  const bool menu = !event->isAccepted();
  MouseButton button;
  switch (event->button()) {
    case Qt::LeftButton:
      button = MouseButton::Left;
      break;
    case Qt::MiddleButton:
      button = MouseButton::Middle;
      break;
    case Qt::RightButton:
      button = MouseButton::Right;
      break;
    default:
      return;
  }
  const ShiftState shift = shiftStateOf(event->modifiers(), event->buttons());
  const QPoint at = event->position().toPoint();
  application().handle([&] { box_.doubleClick(button, shift, at.x(), at.y()); });
  event->setAccepted(!menu);
}

bool PaintBoxWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  showHint(help->pos(), help->globalPos());
  return true;
}

void PaintBoxWidget::showHint(const QPoint& at, const QPoint& globalAt) {
  // While a command runs the catalogue may be half made: no tips.
  Rect area;
  std::string text;
  if (!application().busy()) {
    application().handle([&] { text = box_.hint(at.x(), at.y(), area); });
  }
  if (text.empty()) {
    QToolTip::hideText();
    return;
  }
  // The tip goes when the pointer leaves the area it speaks of.
  const QRect inside(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1));
  QToolTip::showText(globalAt, QString::fromStdString(text), this, inside);
}

}  // namespace platform::qt
