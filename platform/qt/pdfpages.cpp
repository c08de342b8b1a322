#include "platform/qt/pdfpages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPolygonF>
#include <cmath>
#include <stdexcept>

#include "platform/qt/imagecanvas.h"

namespace platform::qt {

namespace {

// Fine enough that text sizes, which Qt takes in whole device pixels, come
// out within a hundredth of a millimetre.
constexpr int resolution = 2400;

}  // namespace

PdfPages::PdfPages(PageSize size, const std::string& title) : buffer_(&bytes_) {
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setResolution(resolution);
  writer_->setTitle(QString::fromStdString(title));
  writer_->setCreator("Quorvane");
  // A size close to a standard one is taken as that one, so that printers
  // pick the right paper.
  writer_->setPageLayout(
      QPageLayout(QPageSize(QSizeF(size.widthMm, size.heightMm), QPageSize::Millimeter),
                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  dotsPerMm_ = resolution / 25.4;
}

PdfPages::~PdfPages() {
  if (painter_.isActive()) painter_.end();
}

void PdfPages::newPage() {
  if (!started_) {
    if (!painter_.begin(writer_.get())) throw std::runtime_error("the PDF writer would not start");
    started_ = true;
    return;
  }
  writer_->newPage();
}

void PdfPages::fillPolygon(const std::vector<PagePoint>& corners, Color fill, const ShapeData&) {
  QPolygonF polygon;
  for (const PagePoint& p : corners) polygon << toDevice(p);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(toQColor(fill));
  painter_.drawPolygon(polygon);
}

QPen PdfPages::penOf(const LineStyle& style) const {
  QPen pen(toQColor(style.color), style.widthMm * dotsPerMm_);
  pen.setCapStyle(Qt::FlatCap);
  if (style.dashMm > 0) {
    // Dashes are measured in pen widths.
    const qreal dash = style.dashMm / style.widthMm;
    pen.setDashPattern({dash, dash});
  }
  return pen;
}

void PdfPages::line(PagePoint from, PagePoint to, const LineStyle& style) {
  painter_.setPen(penOf(style));
  painter_.drawLine(toDevice(from), toDevice(to));
}

void PdfPages::outline(const std::vector<PagePoint>& corners, const LineStyle& style) {
  QPolygonF polygon;
  for (const PagePoint& p : corners) polygon << toDevice(p);
  QPen pen = penOf(style);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(polygon);
}

void PdfPages::circle(PagePoint centre, double radiusMm, const LineStyle& style) {
  painter_.setPen(penOf(style));
  painter_.setBrush(Qt::NoBrush);
  const double r = radiusMm * dotsPerMm_;
  painter_.drawEllipse(toDevice(centre), r, r);
}

void PdfPages::text(PagePoint at, const std::string& text, const TextStyle& style) {
  QFont font("DejaVu Sans");
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.sizeMm * dotsPerMm_))));
  font.setBold(style.bold);
  // Any letter spacing keeps Qt from joining letters into ligatures, which
  // would read back as other characters ("fl" as one) when the text is
  // searched or copied. The spacing is the least Qt keeps: a 64th of a
  // device pixel, far below what shows.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
  const QString line = QString::fromStdString(text);
  QPointF origin = toDevice(at);
  const double width = QFontMetricsF(font, writer_.get()).horizontalAdvance(line);
  if (style.anchor == TextAnchor::Middle) origin.rx() -= width / 2;
  if (style.anchor == TextAnchor::End) origin.rx() -= width;
  painter_.setFont(font);
  painter_.setPen(toQColor(style.color));
  painter_.drawText(origin, line);
}

std::string PdfPages::finish() {
  if (!started_) newPage();
  if (!painter_.end()) throw std::runtime_error("the PDF could not be finished");
  buffer_.close();
  return bytes_.toStdString();
}

}  // namespace platform::qt
