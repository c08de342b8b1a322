/*
 * Records drawing calls as commands and replays them on another canvas. Shapes, fills and texts
 * first pass their settings through usePen, useBrush or useFont, which add a command only when the
 * setting differs from the one in force. Those remembered settings start at the defaults replay()
 * begins with, so the two stay in step. Fonts, texts and polygon points lie in side vectors, and
 * commands hold indices into them.
 */
#include "platform/displaylist.h"

namespace platform {

DisplayList::DisplayList(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}

void DisplayList::grow() {
  constexpr std::size_t firstRoom = 4096;
  // Resized, not reserved, because add() writes by index below size(); the room goes 4096, 8192,
  // 16384 and is kept by clear().
  commands_.resize(commands_.empty() ? firstRoom : 2 * commands_.size());
}

void DisplayList::clear() {
  ++generation_;
  size_ = 0;
  fonts_.clear();
  texts_.clear();
  points_.clear();
  // These must match the state replay() starts from; -1 makes the next text record its font again.
  pen_ = Pen{};
  brush_ = clWhite;
  font_ = -1;
  // A line after the fill starts where the pen was left before it.
  if (x_ != 0 || y_ != 0) add(Op::moveTo, x_, y_);
}

void DisplayList::usePen(const Pen& pen) {
  if (pen.color == pen_.color && pen.width == pen_.width && pen.mode == pen_.mode) return;
  pen_ = pen;
  add(Op::pen, 0, 0, static_cast<int>(pen.color), packedWidthAndMode(pen));
}

void DisplayList::useBrush(Color brush) {
  if (brush == brush_) return;
  brush_ = brush;
  add(Op::brush, static_cast<int>(brush));
}

void DisplayList::useFont(const Font& font) {
  // Only the latest font is compared, so using fonts A, B, A stores three entries.
  if (font_ >= 0 && fonts_[font_] == font) return;
  font_ = static_cast<int>(fonts_.size());
  fonts_.push_back(font);
  add(Op::font, font_);
}

void DisplayList::ellipse(int x1, int y1, int x2, int y2, const Pen& pen, Color brush) {
  usePen(pen);
  useBrush(brush);
  add(Op::ellipse, x1, y1, x2, y2);
}

void DisplayList::polygon(std::span<const Point> points, const Pen& pen, Color brush) {
  usePen(pen);
  useBrush(brush);
  // The start index is taken before the points are appended: with 5 points stored, a triangle
  // records 5 and 3.
  add(Op::polygon, static_cast<int>(points_.size()), static_cast<int>(points.size()));
  points_.insert(points_.end(), points.begin(), points.end());
}

void DisplayList::fillRect(const Rect& r, Color brush) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  // Nothing drawn before shows through a fill of the whole surface.
  if (r.left <= 0 && r.top <= 0 && r.right >= width_ && r.bottom >= height_) clear();
  // This has to follow clear(), which sets brush_ back to white; in the other order a red fill of
  // the whole surface would lose its brush command and replay white.
  useBrush(brush);
  add(Op::fillRect, r.left, r.top, r.right, r.bottom);
}

void DisplayList::textOut(int x, int y, const std::string& text, int width, int height,
                          const Font& font, Color brush) {
  useBrush(brush);
  useFont(font);
  add(Op::textOut, x, y, static_cast<int>(texts_.size()));
  texts_.push_back({text, width, height});
}

void DisplayList::resize(int width, int height) {
  width = width > 0 ? width : 0;
  height = height > 0 ? height : 0;
  const int oldWidth = width_;
  const int oldHeight = height_;
  width_ = width;
  height_ = height;
  // What was drawn beyond the old size was cut off there, so a surface that
  // grows back shows white, not the old drawing.
  if (width > oldWidth) fillRect({oldWidth, 0, width, height}, clWhite);
  if (height > oldHeight) fillRect({0, oldHeight, width, height}, clWhite);
  // Shrinking adds no command, so without this step version() would not change.
  ++generation_;
}

void DisplayList::replay(Canvas& canvas) const {
  // Lines carry their own pens; this is the one of the ellipses and polygons.
  Pen shapePen;
  canvas.pen = shapePen;
  canvas.brush.color = clWhite;
  for (const Command& c : commands()) {
    switch (c.op) {
      case Op::pen:
        shapePen = penOf(c);
        break;
      case Op::brush:
        canvas.brush.color = static_cast<Color>(c.a);
        break;
      case Op::font:
        canvas.font = fonts_[c.a];
        break;
      case Op::moveTo:
        canvas.moveTo(c.a, c.b);
        break;
      case Op::lineTo:
        canvas.pen = penOf(c);
        canvas.lineTo(c.a, c.b);
        break;
      case Op::ellipse:
        canvas.pen = shapePen;
        canvas.ellipse(c.a, c.b, c.c, c.d);
        break;
      case Op::fillRect:
        canvas.fillRect({c.a, c.b, c.c, c.d});
        break;
      case Op::polygon:
        canvas.pen = shapePen;
        canvas.polygon(points(c));
        break;
      case Op::textOut:
        canvas.textOut(c.a, c.b, texts_[c.c].text);
        break;
    }
  }
}

}  // namespace platform
