#include "platform/qt/picturepainter.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPen>
#include <QPolygonF>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/qt/imagecanvas.h"

namespace platform::qt {

QFont sharpFont(const Font& font) {
  QFont f = toQFont(font);
  f.setFamily(QFontInfo(f).family());
  f.setStyleStrategy(QFont::PreferAntialias);
  // Unhinted glyphs keep their shape and width at every size.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

namespace {

using Command = DisplayList::Command;
using Op = DisplayList::Op;

bool samePen(const Pen& a, const Pen& b) {
  return a.color == b.color && a.width == b.width && a.mode == b.mode;
}

// A line between two points with a pen width, whichever way it was drawn.
struct Trace {
  int x1;
  int y1;
  int x2;
  int y2;
  int width;
  bool operator==(const Trace&) const = default;
};

std::size_t hashOf(const Trace& t) {
  std::uint64_t h = static_cast<std::uint32_t>(t.width);
  for (int v : {t.x1, t.y1, t.x2, t.y2}) {
    h = (h ^ static_cast<std::uint32_t>(v)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  return static_cast<std::size_t>(h);
}

Trace traceOf(int x1, int y1, int x2, int y2, int width) {
  if (x2 < x1 || (x2 == x1 && y2 < y1)) return {x2, y2, x1, y1, width};
  return {x1, y1, x2, y2, width};
}

// The lines that a later line retraces exactly. A walk passing a segment
// again, or a strip edge shared by two triangles, is drawn twice, the second
// time light blue. On the raster the second covers the first pixel for
// pixel; drawn antialiased, the first would show along its edges as a seam
// of its own colour. Left out, the picture is what the raster shows.
std::vector<bool> retracedLines(const DisplayList& list) {
  const auto commands = list.commands();
  std::vector<bool> retraced(commands.size(), false);
  // Every line's trace in order, and an open table, at least twice their
  // number, of the last line of each trace so far: a tag from the trace's
  // hash and the line's place in `traces` and `lines`. A redraw has tens of
  // thousands of lines and the table is made afresh for each, so its entries
  // are kept to a word, and a trace is read only when its tag matches.
  std::vector<Trace> traces;
  std::vector<std::size_t> lines;
  int x = 0;
  int y = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& c = commands[i];
    if (c.op != Op::moveTo && c.op != Op::lineTo) continue;
    if (c.op == Op::lineTo && DisplayList::penOf(c).mode == PenMode::Copy) {
      traces.push_back(traceOf(x, y, c.a, c.b, DisplayList::penOf(c).width));
      lines.push_back(i);
    }
    x = c.a;
    y = c.b;
  }
  std::size_t size = 16;
  while (size < 2 * traces.size()) size *= 2;
  // An entry is the tag in the high half and the place plus one in the low
  // half; 0 is an empty entry.
  std::vector<std::uint64_t> table(size, 0);
  for (std::size_t k = 0; k < traces.size(); ++k) {
    const std::size_t hash = hashOf(traces[k]);
    const std::uint64_t tag = static_cast<std::uint64_t>(hash >> 32) << 32;
    std::size_t at = hash & (size - 1);
    for (; table[at] != 0; at = (at + 1) & (size - 1)) {
      const std::uint64_t entry = table[at];
      if ((entry & ~0xffffffffull) != tag) continue;
      const std::size_t earlier = static_cast<std::size_t>(entry & 0xffffffffu) - 1;
      if (traces[earlier] == traces[k]) {
        retraced[lines[earlier]] = true;
        break;
      }
    }
    table[at] = tag | (k + 1);
  }
  return retraced;
}

// The commands drawn in turn. Consecutive lines with one pen are stroked as
// one polyline: far fewer strokes, and no seams where antialiased ends would
// overlap. The painter is given a pen, brush or mode only when it changes,
// which keeps a vector file free of a new group for every shape.
class Replay {
 public:
  Replay(const DisplayList& list, QPainter& painter, ShapeShortcut* shortcut)
      : list_(list), painter_(painter), shortcut_(shortcut) {}

  void run();

 private:
  void lineTo(int x, int y, const Pen& pen);
  void flushLines();
  void ellipse(const Command& c);
  void fillRect(const Command& c);
  void polygon(const Command& c);
  void textOut(const Command& c);

  void strokeWith(const Pen& pen);
  void fillWith(std::optional<Color> brush);
  void useMode(QPainter::CompositionMode mode);
  const QFont& fontAt(int index);

  const DisplayList& list_;
  QPainter& painter_;
  ShapeShortcut* shortcut_;

  // What the commands so far have set: the pen of the lines being gathered
  // and that of the ellipses.
  Pen linePen_;
  Pen pen_;
  Color brush_ = clWhite;
  int font_ = -1;
  int x_ = 0;
  int y_ = 0;
  QPolygonF lines_;

  // What the painter was last given.
  std::optional<Pen> painterPen_;
  std::optional<std::optional<Color>> painterBrush_;
  QPainter::CompositionMode painterMode_ = QPainter::CompositionMode_SourceOver;
  // Fonts made for this replay, by the list's index.
  std::vector<std::optional<QFont>> fonts_;
};

void Replay::useMode(QPainter::CompositionMode mode) {
  if (mode == painterMode_) return;
  painter_.setCompositionMode(mode);
  painterMode_ = mode;
}

void Replay::strokeWith(const Pen& pen) {
  useMode(QPainter::CompositionMode_SourceOver);
  if (painterPen_ && samePen(*painterPen_, pen)) return;
  QPen qpen(toQColor(pen.color));
  qpen.setWidthF(pen.width < 1 ? 1 : pen.width);
  qpen.setCapStyle(Qt::RoundCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(qpen);
  painterPen_ = pen;
}

void Replay::fillWith(std::optional<Color> brush) {
  if (painterBrush_ && *painterBrush_ == brush) return;
  if (brush) {
    painter_.setBrush(toQColor(*brush));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
  painterBrush_ = brush;
}

void Replay::flushLines() {
  if (lines_.size() >= 2) {
    strokeWith(linePen_);
    fillWith(std::nullopt);
    painter_.drawPolyline(lines_);
  }
  lines_.clear();
}

void Replay::lineTo(int x, int y, const Pen& pen) {
  if (!samePen(pen, linePen_)) {
    flushLines();
    linePen_ = pen;
  }
  const double o = penOffset(pen.width);
  if (shortcut_ != nullptr) {
    // What the shortcut draws goes over the lines before it.
    flushLines();
    if (shortcut_->line(x_, y_, x, y, pen)) {
      x_ = x;
      y_ = y;
      return;
    }
  }
  if (lines_.isEmpty()) lines_.append(QPointF(x_ + o, y_ + o));
  lines_.append(QPointF(x + o, y + o));
  x_ = x;
  y_ = y;
}

void Replay::ellipse(const Command& c) {
  flushLines();
  if (shortcut_ != nullptr && shortcut_->ellipse(c.a, c.b, c.c, c.d, pen_, brush_)) return;
  const double o = penOffset(pen_.width);
  strokeWith(pen_);
  fillWith(brush_);
  painter_.drawEllipse(QRectF(c.a + o, c.b + o, c.c - c.a, c.d - c.b));
}

void Replay::fillRect(const Command& c) {
  flushLines();
  useMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(QRectF(c.a, c.b, c.c - c.a, c.d - c.b), toQColor(brush_));
}

void Replay::polygon(const Command& c) {
  flushLines();
  const double o = penOffset(pen_.width);
  QPolygonF shape;
  for (const Point& point : list_.points(c)) shape << QPointF(point.x + o, point.y + o);
  strokeWith(pen_);
  fillWith(brush_);
  painter_.drawPolygon(shape);
}

const QFont& Replay::fontAt(int index) {
  if (fonts_.size() <= static_cast<std::size_t>(index)) fonts_.resize(index + 1);
  if (!fonts_[index]) fonts_[index] = sharpFont(list_.font(index));
  return *fonts_[index];
}

void Replay::textOut(const Command& c) {
  flushLines();
  const DisplayList::Text& text = list_.text(c.c);
  const Font& font = list_.font(font_);
  useMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(QRectF(c.a, c.b, text.width, text.height), toQColor(brush_));
  const QFont& qfont = fontAt(font_);
  const QString qtext = QString::fromStdString(text.text);
  // The baseline where the raster's font has it; across, the sharp font's
  // own width centred in the raster's box.
  const int ascent = QFontMetrics(toQFont(font)).ascent();
  const double width = QFontMetricsF(qfont).horizontalAdvance(qtext);
  painter_.setFont(qfont);
  painter_.setPen(toQColor(font.color));
  painterPen_.reset();
  painter_.drawText(QPointF(c.a + (text.width - width) / 2, c.b + ascent), qtext);
}

// Whether the first thing the list draws covers the whole surface, as every
// view's clearing does: then the white beneath it never shows.
bool coveredFirst(const DisplayList& list) {
  for (const Command& c : list.commands()) {
    if (c.op == Op::fillRect) {
      return c.a <= 0 && c.b <= 0 && c.c >= list.width() && c.d >= list.height();
    }
    if (c.op == Op::lineTo || c.op == Op::ellipse || c.op == Op::textOut ||
        c.op == Op::polygon) {
      return false;
    }
  }
  return false;
}

void Replay::run() {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setCompositionMode(painterMode_);
  if (!coveredFirst(list_)) {
    painter_.fillRect(QRectF(0, 0, list_.width(), list_.height()), Qt::white);
  }
  const std::vector<bool> retraced = retracedLines(list_);
  const auto commands = list_.commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& c = commands[i];
    if (retraced[i]) {
      // Drawn over later: only the pen moves.
      flushLines();
      x_ = c.a;
      y_ = c.b;
      continue;
    }
    switch (c.op) {
      case Op::pen:
        pen_ = DisplayList::penOf(c);
        break;
      case Op::brush:
        brush_ = static_cast<Color>(c.a);
        break;
      case Op::font:
        font_ = c.a;
        break;
      case Op::moveTo:
        flushLines();
        x_ = c.a;
        y_ = c.b;
        break;
      case Op::lineTo:
        lineTo(c.a, c.b, DisplayList::penOf(c));
        break;
      case Op::ellipse:
        ellipse(c);
        break;
      case Op::fillRect:
        fillRect(c);
        break;
      case Op::polygon:
        polygon(c);
        break;
      case Op::textOut:
        if (font_ >= 0) textOut(c);
        break;
    }
  }
  flushLines();
  painter_.restore();
}

}  // namespace

void paintDisplayList(const DisplayList& list, QPainter& painter, ShapeShortcut* shortcut) {
  Replay(list, painter, shortcut).run();
}

}  // namespace platform::qt
