#pragma once
#include <span>
#include <string>

#include "platform/color.h"
#include "platform/font.h"

namespace platform {

// Lines are drawn over what is there: the one mode the drawings use, which
// they set as they set every pen property they rely on.
enum class PenMode { Copy };

struct Pen {
  Color color = clBlack;
  int width = 1;
  PenMode mode = PenMode::Copy;
};

struct Brush {
  Color color = clWhite;
};

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A drawing surface. Pen, brush and font are plain state that every operation
// reads when it runs, so a drawing step sets them and they stay set.
class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;

  virtual void moveTo(int x, int y) = 0;
  virtual void lineTo(int x, int y) = 0;
  // The ellipse inscribed in the rectangle, filled with the brush, rimmed with the pen.
  virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
  // The polygon through the points, filled with the brush, rimmed with the pen.
  virtual void polygon(std::span<const Point> points) = 0;
  // Fills left..right-1, top..bottom-1 with the brush colour.
  virtual void fillRect(const Rect& r) = 0;
  virtual int textWidth(const std::string& text) = 0;
  virtual int textHeight(const std::string& text) = 0;
  // Writes text with its top-left corner at x, y on a background of the brush colour.
  virtual void textOut(int x, int y, const std::string& text) = 0;
  // The colour at one pixel; clInvalid outside the surface.
  virtual Color pixel(int x, int y) = 0;
};

}  // namespace platform
