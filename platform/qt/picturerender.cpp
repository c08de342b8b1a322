/*
 * Turns a picture's display list into PNG, SVG or PDF bytes, or into a printed page. renderPicture
 * and renderPictureBytes differ only in where the bytes go: both pass through renderPictureTo,
 * which picks the encoder. PNG is made from pixels by pictureImage, while SVG and PDF have the
 * list painted into them as shapes and text. PDF files and printers share paintPictureOnDevice, so
 * both get the same title and fitting. The encoders report failure as false with a sentence in
 * `reason`.
 */
#include "platform/qt/picturerender.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "platform/qt/imagecanvas.h"
#include "platform/qt/picturepainter.h"
#include "platform/qt/sharpraster.h"

namespace platform::qt {

namespace {

constexpr const char* software = "Quorvane";
// A page's margins and the title's size and distance from the drawing.
constexpr double marginMillimetres = 15;
constexpr double titlePoints = 14;
constexpr double titleGapLines = 0.6;

// At least 1, as is the height, so that an empty drawing still gives an image and the page scale
// never divides by zero.
int surfaceWidth(const DisplayList& drawing) { return drawing.width() > 0 ? drawing.width() : 1; }
int surfaceHeight(const DisplayList& drawing) {
  return drawing.height() > 0 ? drawing.height() : 1;
}

std::string tooLarge(int width, int height) {
  return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels does not fit in memory";
}

bool pngTo(const Picture& picture, int scale, QIODevice& out, std::string& reason) {
  QImage image = pictureImage(*picture.drawing, scale);
  // Qt gives a null image when the size is too large or the memory cannot be had. The message
  // names the scaled size: 800 x 600 at 4x is reported as 3200 x 2400.
  if (image.isNull()) {
    reason =
        tooLarge(surfaceWidth(*picture.drawing) * scale, surfaceHeight(*picture.drawing) * scale);
    return false;
  }
  // The texts have to be set before saving, which writes them into the PNG.
  image.setText("Title", QString::fromStdString(picture.title));
  image.setText("Software", software);
  if (!image.save(&out, "PNG")) {
    reason = "the PNG image could not be made";
    return false;
  }
  return true;
}

bool svgTo(const Picture& picture, QIODevice& out, std::string& reason) {
  const DisplayList& drawing = *picture.drawing;
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  // One unit of the drawing is one pixel of the window, at the usual 96 dpi.
  svg.setResolution(96);
  svg.setSize(QSize(surfaceWidth(drawing), surfaceHeight(drawing)));
  svg.setViewBox(QRect(0, 0, surfaceWidth(drawing), surfaceHeight(drawing)));
  svg.setTitle(QString::fromStdString(picture.title));
  svg.setDescription(QString(software) + " drawing");
  QPainter painter;
  if (!painter.begin(&svg)) {
    reason = "the SVG drawing could not be made";
    return false;
  }
  paintDisplayList(drawing, painter);
  // The SVG is complete in `out` only once the painter has ended.
  painter.end();
  return true;
}

bool pdfTo(const Picture& picture, const QPageLayout& page, QIODevice& out, std::string& reason) {
  QPdfWriter pdf(&out);
  pdf.setTitle(QString::fromStdString(picture.title));
  pdf.setCreator(software);
  // Set before painting starts, because the first page begins with the painter.
  pdf.setPageLayout(page);
  if (!paintPictureOnDevice(picture, pdf)) {
    reason = "the PDF document could not be made";
    return false;
  }
  return true;
}

// The picture in its format, written to `out` as it is made.
bool renderPictureTo(const Picture& picture, PictureFormat format, const PictureFile& file,
                     QIODevice& out, std::string& reason) {
  const DisplayList white;
  // The encoders dereference the drawing, so a picture without one gets the default list. Working
  // on a copy leaves the caller's picture alone.
  Picture shown = picture;
  if (shown.drawing == nullptr) shown.drawing = &white;
  // Only PNG uses the scale and only PDF the paper.
  switch (format) {
    case PictureFormat::png:
      return pngTo(shown, file.scale, out, reason);
    case PictureFormat::svg:
      return svgTo(shown, out, reason);
    case PictureFormat::pdf:
      return pdfTo(shown, pageLayoutFor(*shown.drawing, file.paper), out, reason);
  }
  return false;
}

void assign(std::string& bytes, const QByteArray& data) {
  // The length is given because PNG and PDF data may contain zero bytes.
  bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace

// The result is the surface size times the scale, or the surface size itself for a scale of 1 or
// less. It is null when the larger image cannot be made.
QImage pictureImage(const DisplayList& drawing, int scale) {
  const int width = surfaceWidth(drawing);
  const int height = surfaceHeight(drawing);
  if (scale <= 1) {
    // The raster is made by the calls the list holds, so making it again
    // gives the window's own pixels.
    ImageCanvas canvas(width, height);
    drawing.replay(canvas);
    // A deep copy, which keeps its own pixels when the canvas goes at the end of this block.
    return canvas.image().copy();
  }
  // Drawn as a screen of that many pixels to one shows it.
  QImage image(width * scale, height * scale, QImage::Format_RGB32);
  if (image.isNull()) return image;
  // The scale reaches the raster only through the image. Afterwards the ratio returns to 1, so
  // that a 200 x 100 drawing at scale 2 counts as a plain 400 x 200 image.
  image.setDevicePixelRatio(scale);
  SharpRaster().draw(drawing, image);
  image.setDevicePixelRatio(1);
  return image;
}

// A drawing is turned to landscape only if it is wider than high; a square one stays portrait.
QPageLayout pageLayoutFor(const DisplayList& drawing, Paper paper) {
  const QPageSize size(paper == Paper::letter ? QPageSize::Letter : QPageSize::A4);
  const QPageLayout::Orientation orientation =
      drawing.width() > drawing.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
  const double m = marginMillimetres;
  return QPageLayout(size, orientation, QMarginsF(m, m, m, m), QPageLayout::Millimeter);
}

// Puts the title on one line at the top of `area` and the drawing below it, as large as fits.
// `area` is in the painter's units, and the painter's state is restored at the end.
void paintPictureOnPage(const Picture& picture, QPainter& painter, const QRectF& area) {
  const DisplayList& drawing = *picture.drawing;
  QFont titleFont = sharpFont(Font{});
  titleFont.setPointSizeF(titlePoints);
  painter.save();
  painter.setFont(titleFont);
  painter.setPen(Qt::black);
  // Measured for the target device, since 14 points are about 19 pixels at 96 dpi but 233 at 1200.
  const QFontMetricsF metrics(titleFont, painter.device());
  const QString title = QString::fromStdString(picture.title);
  painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   metrics.elidedText(title, Qt::ElideRight, area.width()));

  const double top = area.top() + metrics.height() * (1 + titleGapLines);
  const QRectF room(area.left(), top, area.width(), area.bottom() - top);
  // The tighter direction decides, so proportions are kept. A 500 x 600 drawing in a room of 1000
  // x 600 allows 2 across but 1 down: it is drawn at 1, moved 250 to the right to be centred.
  const double scale =
      std::min(room.width() / surfaceWidth(drawing), room.height() / surfaceHeight(drawing));
  const double width = surfaceWidth(drawing) * scale;
  // Moving comes before scaling because the offset is in page units; the other way round it would
  // be scaled too.
  painter.translate(room.left() + (room.width() - width) / 2, room.top());
  painter.scale(scale, scale);
  // In drawing units by now. It cuts off what the list draws outside its surface, which would
  // otherwise run into the title or margins.
  painter.setClipRect(QRectF(0, 0, surfaceWidth(drawing), surfaceHeight(drawing)));
  paintDisplayList(drawing, painter);
  painter.restore();
}

// Paints a single page; the device's page layout must be set beforehand.
bool paintPictureOnDevice(const Picture& picture, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter starts at the paintable area's corner, in device pixels.
  const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
  // Only the size is passed on. The rectangle's left and top are the margins, and using them would
  // add the margins twice.
  paintPictureOnPage(picture, painter, QRectF(0, 0, area.width(), area.height()));
  return painter.end();
}

// `fd` must be open for writing and stays open for the caller to close. After a failure the file
// may already hold part of the picture.
bool renderPicture(const Picture& picture, PictureFormat format, const PictureFile& file, int fd,
                   std::string& reason) {
  // The bytes go straight to the file: a large SVG is several megabytes, and
  // a copy of it in memory costs as much time as the writing.
  QFile out;
  if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
    reason = out.errorString().toStdString();
    return false;
  }
  const bool made = renderPictureTo(picture, format, file, out, reason);
  out.close();
  // Closing writes out what was still buffered, so a full disk may show only now. An encoder's own
  // reason is kept if it failed first.
  if (made && out.error() != QFileDevice::NoError) {
    reason = out.errorString().toStdString();
    return false;
  }
  return made;
}

bool renderPictureBytes(const Picture& picture, PictureFormat format, const PictureFile& file,
                        std::string& bytes, std::string& reason) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!renderPictureTo(picture, format, file, buffer, reason)) return false;
  // Reached only on success; after a failure `bytes` is as the caller left it.
  assign(bytes, data);
  return true;
}

// For a page layout already settled, such as a printer's. It goes straight to pdfTo, so unlike
// renderPictureBytes it needs a picture with a drawing.
bool pdfDocument(const Picture& picture, const QPageLayout& page, std::string& bytes,
                 std::string& reason) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!pdfTo(picture, page, buffer, reason)) return false;
  assign(bytes, data);
  return true;
}

}  // namespace platform::qt
