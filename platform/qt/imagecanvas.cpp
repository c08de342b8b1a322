#include "platform/qt/imagecanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace platform::qt {

QFont toQFont(const Font& font) {
  QFont f(QString::fromStdString(font.name));
  f.setPixelSize(font.height > 0 ? font.height : 1);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

QColor toQColor(Color color) { return QColor(redOf(color), greenOf(color), blueOf(color)); }

Color fromQColor(const QColor& color) { return rgb(color.red(), color.green(), color.blue()); }

namespace {

QPainter::CompositionMode compositionFor(PenMode mode) {
  switch (mode) {
    case PenMode::Xor:
      return QPainter::RasterOp_SourceXorDestination;
    case PenMode::Not:
      return QPainter::RasterOp_NotDestination;
    case PenMode::Copy:
      break;
  }
  return QPainter::CompositionMode_SourceOver;
}

void preparePen(QPainter& painter, const Pen& pen) {
  QPen qpen(toQColor(pen.color));
  qpen.setWidth(pen.width < 1 ? 1 : pen.width);
  qpen.setCapStyle(Qt::RoundCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(qpen);
  painter.setCompositionMode(compositionFor(pen.mode));
  painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

ImageCanvas::ImageCanvas(int width, int height)
    : image_(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

void ImageCanvas::resize(int width, int height) {
  QImage next(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
  next.fill(Qt::white);
  QPainter painter(&next);
  painter.drawImage(0, 0, image_);
  painter.end();
  image_ = std::move(next);
}

void ImageCanvas::drawn() {
  if (onDrawn) onDrawn();
}

void ImageCanvas::moveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void ImageCanvas::lineTo(int x, int y) {
  {
    QPainter painter(&image_);
    preparePen(painter, pen);
    painter.drawLine(penX_, penY_, x, y);
  }
  penX_ = x;
  penY_ = y;
  drawn();
}

void ImageCanvas::ellipse(int x1, int y1, int x2, int y2) {
  {
    QPainter painter(&image_);
    preparePen(painter, pen);
    painter.setBrush(toQColor(brush.color));
    painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  }
  drawn();
}

void ImageCanvas::fillRect(const Rect& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  {
    QPainter painter(&image_);
    painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                     toQColor(brush.color));
  }
  drawn();
}

int ImageCanvas::textWidth(const std::string& text) {
  return QFontMetrics(toQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

int ImageCanvas::textHeight(const std::string&) {
  return QFontMetrics(toQFont(font)).height();
}

void ImageCanvas::textOut(int x, int y, const std::string& text) {
  {
    QPainter painter(&image_);
    const QFont qfont = toQFont(font);
    painter.setFont(qfont);
    const QFontMetrics metrics(qfont);
    const QString qtext = QString::fromStdString(text);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()),
                     toQColor(brush.color));
    painter.setPen(toQColor(font.color));
    painter.drawText(x, y + metrics.ascent(), qtext);
  }
  drawn();
}

Color ImageCanvas::pixel(int x, int y) {
  if (!image_.valid(x, y)) return clInvalid;
  return fromQColor(QColor::fromRgb(image_.pixel(x, y)));
}

}  // namespace platform::qt
