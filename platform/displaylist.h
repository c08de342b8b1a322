#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace platform {

// What is drawn on a surface, kept as the drawing calls that made it, so the
// same picture can be drawn again on any target at any resolution: a screen
// with more pixels than the surface, a larger image, a vector file, a page.
//
// The list holds only what is drawn, with the pen, brush and font each call
// used; the colours were decided when the calls were made (by reading the
// surface), so drawing the list again needs no reads. Each setting is kept
// only when it changed, since a redraw is tens of thousands of calls with few
// changes between them.
//
// The list always describes the surface as a whole: it starts white, a fill
// that covers the whole surface makes everything before it invisible and so
// starts the list again, and a surface that grows is white where it is new.
class DisplayList {
 public:
  enum class Op : std::uint8_t {
    pen,       // c, d: the pen of the ellipses after it, as penOf reads it
    brush,     // a: colour
    font,      // a: index of the font
    moveTo,    // a, b: the point
    lineTo,    // a, b: the point; c, d: its pen
    ellipse,   // a, b, c, d: the rectangle's corners x1, y1, x2, y2
    fillRect,  // a, b, c, d: left, top, right, bottom
    textOut,   // a, b: top-left corner, c: index of the text
    polygon,   // a: index of its first point, b: how many points
  };
  struct Command {
    Op op;
    int a;
    int b;
    int c;
    int d;
  };
  // A text with the size of its box on the surface: the background it fills
  // and the place it is centred in are those of the surface's own font.
  struct Text {
    std::string text;
    int width;
    int height;
  };

  DisplayList(int width = 0, int height = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  std::span<const Command> commands() const { return {commands_.data(), size_}; }
  const Font& font(int index) const { return fonts_[index]; }
  const Text& text(int index) const { return texts_[index]; }
  std::span<const Point> points(const Command& polygon) const {
    return {points_.data() + polygon.a, static_cast<std::size_t>(polygon.b)};
  }
  // The pen of a pen or lineTo command. A line carries its own pen: the
  // colour of a line is decided line by line, and keeping it with the line
  // is cheaper than a command for every change.
  static Pen penOf(const Command& command) {
    return {static_cast<Color>(command.c), command.d & 0xFFFFFF,
            static_cast<PenMode>(command.d >> 24)};
  }
  // Differs after every change, so a view can tell whether to draw again.
  std::uint64_t version() const { return (generation_ << 32) + size_; }

  // A redraw is mostly these two, so they are inline.
  void moveTo(int x, int y) {
    x_ = x;
    y_ = y;
    add(Op::moveTo, x, y);
  }
  void lineTo(int x, int y, const Pen& pen) {
    x_ = x;
    y_ = y;
    add(Op::lineTo, x, y, static_cast<int>(pen.color), packedWidthAndMode(pen));
  }
  void ellipse(int x1, int y1, int x2, int y2, const Pen& pen, Color brush);
  void polygon(std::span<const Point> points, const Pen& pen, Color brush);
  void fillRect(const Rect& r, Color brush);
  void textOut(int x, int y, const std::string& text, int width, int height, const Font& font,
               Color brush);
  // The surface's new size: what lies outside the old one is white.
  void resize(int width, int height);

  // Draws the list on a canvas of the surface's size (white beforehand), as
  // the calls were first made.
  void replay(Canvas& canvas) const;

 private:
  void clear();
  // Writes into room made beforehand: the one test on the way is whether
  // there is room left.
  void add(Op op, int a = 0, int b = 0, int c = 0, int d = 0) {
    if (size_ == commands_.size()) grow();
    commands_[size_++] = {op, a, b, c, d};
  }
  void grow();
  static int packedWidthAndMode(const Pen& pen) {
    const int width = pen.width < 0 ? 0 : (pen.width > 0xFFFFFF ? 0xFFFFFF : pen.width);
    return width | (static_cast<int>(pen.mode) << 24);
  }
  void usePen(const Pen& pen);
  void useBrush(Color brush);
  void useFont(const Font& font);

  int width_;
  int height_;
  // Commands in use are the first size_; the rest is room kept from before.
  std::vector<Command> commands_;
  std::size_t size_ = 0;
  std::vector<Font> fonts_;
  std::vector<Text> texts_;
  std::vector<Point> points_;
  // Counts the clears and resizes, after which the same number of commands
  // is another picture.
  std::uint64_t generation_ = 0;

  // The settings and the point the commands so far leave in force.
  Pen pen_;
  Color brush_ = clWhite;
  int font_ = -1;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace platform
