/*
 * Draws lines, ellipses, polygons, filled rectangles and text into a QImage through a QPainter
 * that is opened on first use and stays open between calls. state_ remembers which pen, brush,
 * font and mode that painter already has, so they are set only when they change. Lines and
 * ellipses first try a ready-made stamp written straight into the image and fall back to the
 * painter. While recording is on, drawing calls are also added to a display list. image() and
 * resize() end the painter first.
 */
#include "platform/qt/imagecanvas.h"

#include <QPen>
#include <QPolygon>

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

QPainter::CompositionMode compositionFor(PenMode) { return QPainter::CompositionMode_SourceOver; }

QRgb toQRgb(Color color) { return qRgb(redOf(color), greenOf(color), blueOf(color)); }

int penWidthOf(const Pen& pen) { return pen.width < 1 ? 1 : pen.width; }

bool samePen(const Pen& a, const Pen& b) {
  return a.color == b.color && a.width == b.width && a.mode == b.mode;
}

}  // namespace

// A QImage without width or height is null and cannot be painted on, so each side is at least 1
// pixel.
ImageCanvas::ImageCanvas(int width, int height)
    : image_(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

// A QPainter must end before the image it paints on is destroyed.
ImageCanvas::~ImageCanvas() { finishPainting(); }

QPainter& ImageCanvas::painter() {
  if (!painter_.isActive()) {
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // A newly begun painter has Qt's default pen, brush and font, so the remembered state no
    // longer holds and is dropped.
    state_ = PainterState{};
  }
  return painter_;
}

void ImageCanvas::finishPainting() const {
  if (painter_.isActive()) painter_.end();
}

const QImage& ImageCanvas::image() const {
  finishPainting();
  return image_;
}

void ImageCanvas::resize(int width, int height) {
  finishPainting();
  QImage next(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
  next.fill(Qt::white);
  QPainter copier(&next);
  // The old picture keeps its top-left corner; added area stays white and what lies outside a
  // smaller size is cut off.
  copier.drawImage(0, 0, image_);
  copier.end();
  image_ = std::move(next);
  if (recording_) list_.resize(image_.width(), image_.height());
}

void ImageCanvas::setRecording(bool on) {
  recording_ = on;
  // Starts an empty list either way, so calls made before this one are not in it.
  list_ = DisplayList(on ? image_.width() : 0, on ? image_.height() : 0);
}

void ImageCanvas::drawn() {
  if (onDrawn) onDrawn();
}

void ImageCanvas::useMode(PenMode mode) {
  if (state_.mode == mode) return;
  painter_.setCompositionMode(compositionFor(mode));
  state_.mode = mode;
}

void ImageCanvas::usePen() {
  useMode(pen.mode);
  if (state_.pen && samePen(*state_.pen, pen)) return;
  QPen qpen(toQColor(pen.color));
  qpen.setWidth(penWidthOf(pen));
  qpen.setCapStyle(Qt::RoundCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(qpen);
  state_.pen = pen;
  // Shapes and text share the painter's single pen: setting it for one makes the remembered value
  // for the other stale, as textOut does in reverse.
  state_.textColor.reset();
}

const QFontMetrics& ImageCanvas::metrics() {
  if (!cachedFont_ || !(*cachedFont_ == font)) {
    qfont_ = toQFont(font);
    metrics_.emplace(qfont_);
    cachedFont_ = font;
    state_.font = false;
  }
  return *metrics_;
}

void ImageCanvas::moveTo(int x, int y) {
  if (recording_) list_.moveTo(x, y);
  penX_ = x;
  penY_ = y;
}

bool ImageCanvas::drawStamp(const Stamp* stamp, int x, int y) {
  // Stamps replace pixels; the other modes combine with what is there.
  if (stamp == nullptr || pen.mode != PenMode::Copy) return false;
  // Written beside the open painter: Qt copies an image that is being
  // painted on rather than share it, so these are the painter's pixels.
  return applyStamp(image_, *stamp, x, y, toQRgb(brush.color), toQRgb(pen.color));
}

void ImageCanvas::lineTo(int x, int y) {
  if (recording_) list_.lineTo(x, y, pen);
  // The stamp is looked up by the line's offset, not its position: from (10, 10) to (13, 14) asks
  // for (3, 4), to be placed at the old pen position.
  const Stamp* stamp =
      pen.mode == PenMode::Copy ? stamps_.line(x - penX_, y - penY_, penWidthOf(pen)) : nullptr;
  if (!drawStamp(stamp, penX_, penY_)) {
    QPainter& p = painter();
    usePen();
    p.drawLine(penX_, penY_, x, y);
  }
  penX_ = x;
  penY_ = y;
  drawn();
}

void ImageCanvas::ellipse(int x1, int y1, int x2, int y2) {
  if (recording_) list_.ellipse(x1, y1, x2, y2, pen, brush.color);
  const Stamp* stamp =
      pen.mode == PenMode::Copy ? stamps_.ellipse(x2 - x1, y2 - y1, penWidthOf(pen)) : nullptr;
  if (drawStamp(stamp, x1, y1)) {
    drawn();
    return;
  }
  QPainter& p = painter();
  usePen();
  if (state_.brush != brush.color) {
    p.setBrush(toQColor(brush.color));
    state_.brush = brush.color;
  }
  // x2 and y2 are exclusive, while a QRect made from two points includes both: 0 to 10 becomes 0
  // to 9, a width of 10.
  p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  drawn();
}

void ImageCanvas::polygon(std::span<const Point> points) {
  if (points.empty()) return;
  if (recording_) list_.polygon(points, pen, brush.color);
  QPainter& p = painter();
  usePen();
  if (state_.brush != brush.color) {
    p.setBrush(toQColor(brush.color));
    state_.brush = brush.color;
  }
  QPolygon shape;
  for (const Point& point : points) shape << QPoint(point.x, point.y);
  p.drawPolygon(shape);
  drawn();
}

void ImageCanvas::fillRect(const Rect& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  if (recording_) list_.fillRect(r, brush.color);
  QPainter& p = painter();
  // Filling always replaces what is there, whatever the pen's mode.
  useMode(PenMode::Copy);
  p.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), toQColor(brush.color));
  drawn();
}

int ImageCanvas::textWidth(const std::string& text) {
  return metrics().horizontalAdvance(QString::fromStdString(text));
}

int ImageCanvas::textHeight(const std::string&) { return metrics().height(); }

void ImageCanvas::textOut(int x, int y, const std::string& text) {
  // Comes before the state_.font test, because metrics() clears that flag when the font has
  // changed.
  const QFontMetrics& m = metrics();
  QPainter& p = painter();
  useMode(PenMode::Copy);
  if (!state_.font) {
    p.setFont(qfont_);
    state_.font = true;
  }
  const QString qtext = QString::fromStdString(text);
  const int width = m.horizontalAdvance(qtext);
  if (recording_) list_.textOut(x, y, text, width, m.height(), font, brush.color);
  p.fillRect(QRect(x, y, width, m.height()), toQColor(brush.color));
  if (state_.textColor != font.color) {
    p.setPen(toQColor(font.color));
    state_.textColor = font.color;
    state_.pen.reset();
  }
  // y is the top of the text, but drawText expects the baseline, so the ascent is added: y 20 with
  // ascent 9 draws at 29.
  p.drawText(x, y + m.ascent(), qtext);
  drawn();
}

Color ImageCanvas::pixel(int x, int y) {
  if (!image_.valid(x, y)) return clInvalid;
  return fromQColor(QColor::fromRgb(image_.pixel(x, y)));
}

}  // namespace platform::qt
