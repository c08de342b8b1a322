#pragma once
#include <QFont>
#include <QPainter>

#include "platform/displaylist.h"

namespace platform::qt {

// A neutral font as it is drawn on sharp targets: antialiased, and named by
// the family that really draws it, so a vector file names a font its reader
// can find.
QFont sharpFont(const Font& font);

// Where Qt's aliased pen puts a shape's pixels, relative to its points: a pen
// one pixel wide to the right of and below them, a wider one centred on them.
// Drawn through that place, a picture at any size lies where the raster's
// pixels are.
inline double penOffset(int penWidth) { return penWidth <= 1 ? 0.5 : 0.0; }

// Something that draws some lines and ellipses on the target faster than the
// painter, in the same place; it declines the others.
class ShapeShortcut {
 public:
  virtual ~ShapeShortcut() = default;
  virtual bool line(int x1, int y1, int x2, int y2, const Pen& pen) = 0;
  virtual bool ellipse(int x1, int y1, int x2, int y2, const Pen& pen, Color brush) = 0;
};

// Draws a display list with a painter whose transform maps surface pixels
// onto the target (a screen at its pixel ratio, a larger image, a page),
// antialiased, with text as text. The surface is white first. A text is
// centred in the box it had on the raster.
void paintDisplayList(const DisplayList& list, QPainter& painter,
                      ShapeShortcut* shortcut = nullptr);

}  // namespace platform::qt
