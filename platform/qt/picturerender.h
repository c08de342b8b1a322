#pragma once
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <string>

#include "platform/picture.h"

class QPagedPaintDevice;

namespace platform::qt {

// The drawing as an image of its surface's size times scale. At scale 1 it is
// the raster, pixel for pixel; larger, it is drawn sharp (antialiased) from
// the display list. A null image when there is not memory enough.
QImage pictureImage(const DisplayList& drawing, int scale);

// The page a picture is fitted to: the paper, turned the way the drawing is.
QPageLayout pageLayoutFor(const DisplayList& drawing, Paper paper);

// Draws the picture on a page whose paintable area is `area` (in the
// painter's units): its title on top, the drawing below it as large as fits.
void paintPictureOnPage(const Picture& picture, QPainter& painter, const QRectF& area);

// Paints the picture on every page device: a printer, a PDF writer. False
// when the device cannot be painted on.
bool paintPictureOnDevice(const Picture& picture, QPagedPaintDevice& device);

// A PDF document of one page with the picture, made in memory.
bool pdfDocument(const Picture& picture, const QPageLayout& page, std::string& bytes,
                 std::string& reason);

// A picture file in a format, written to the open file `fd` as it is made;
// the render hook.
bool renderPicture(const Picture& picture, PictureFormat format, const PictureFile& file, int fd,
                   std::string& reason);

// The same bytes, made in memory.
bool renderPictureBytes(const Picture& picture, PictureFormat format, const PictureFile& file,
                        std::string& bytes, std::string& reason);

}  // namespace platform::qt
