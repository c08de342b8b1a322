#include "platform/qt/logview.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

namespace platform::qt {

namespace {
constexpr int leftPadding = 2;
}

LogView::LogView(Memo& memo, QWidget* parent) : QAbstractScrollArea(parent), memo_(memo) {
  setObjectName(QString::fromStdString(memo.name()));
  QFont font(QString::fromStdString(memo.font.name));
  font.setPixelSize(memo.font.height > 0 ? memo.font.height : 11);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  setFont(font);
  const QFontMetrics metrics(font);
  lineHeight_ = std::max(1, metrics.lineSpacing());
  ascent_ = metrics.ascent();

  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setCursor(Qt::IBeamCursor);

  memo_.viewChanged = [this] { linesAdded(); };
  updateRange();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

LogView::~LogView() { memo_.viewChanged = nullptr; }

// Called once for every line the program appends, possibly millions of times
// in one command: it only asks for one update after the command.
void LogView::linesAdded() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void LogView::refresh() {
  refreshPending_ = false;
  updateRange();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  viewport()->update();
}

std::int64_t LogView::lineCount() const { return static_cast<std::int64_t>(memo_.lines.count()); }

std::int64_t LogView::firstVisibleLine() const { return verticalScrollBar()->value(); }

int LogView::pageLines() const { return std::max(1, viewport()->height() / lineHeight_); }

void LogView::updateRange() {
  // The scroll bar counts in int; past that many lines the end is out of reach.
  const std::int64_t count = std::min<std::int64_t>(lineCount(), INT_MAX);
  const int page = pageLines();
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, static_cast<int>(std::max<std::int64_t>(0, count - page)));
  bar->setPageStep(page);
  bar->setSingleStep(1);
}

void LogView::scrollToLine(std::int64_t line) {
  QScrollBar* bar = verticalScrollBar();
  if (line < bar->value()) {
    bar->setValue(static_cast<int>(line));
  } else if (line >= bar->value() + pageLines()) {
    bar->setValue(static_cast<int>(std::min<std::int64_t>(line - pageLines() + 1, INT_MAX)));
  }
}

std::int64_t LogView::lineAt(int y) const {
  const std::int64_t line = firstVisibleLine() + (y < 0 ? -1 - (-y - 1) / lineHeight_ : y / lineHeight_);
  return std::clamp<std::int64_t>(line, 0, std::max<std::int64_t>(0, lineCount() - 1));
}

std::int64_t LogView::selectionFirst() const { return std::min(anchor_, cursor_); }
std::int64_t LogView::selectionLast() const { return anchor_ < 0 ? -1 : std::max(anchor_, cursor_); }

QString LogView::selectedText() const {
  if (anchor_ < 0) return {};
  QString text;
  const std::int64_t last = std::min(selectionLast(), lineCount() - 1);
  for (std::int64_t i = selectionFirst(); i <= last; ++i) {
    text += QString::fromStdString(memo_.lines.line(static_cast<std::size_t>(i)));
    text += QLatin1Char('\n');
  }
  return text;
}

void LogView::moveCursor(std::int64_t line, bool extend) {
  if (lineCount() == 0) return;
  cursor_ = std::clamp<std::int64_t>(line, 0, lineCount() - 1);
  if (!extend || anchor_ < 0) anchor_ = cursor_;
  scrollToLine(cursor_);
  viewport()->update();
}

void LogView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const std::int64_t count = lineCount();
  const int width = viewport()->width();
  const int height = viewport()->height();
  const std::int64_t first = firstVisibleLine();
  const std::int64_t selFirst = selectionFirst();
  const std::int64_t selLast = selectionLast();
  const QPalette& pal = palette();
  for (int y = 0; y < height; y += lineHeight_) {
    const std::int64_t i = first + y / lineHeight_;
    if (i >= count) break;
    const bool selected = i >= selFirst && i <= selLast;
    if (selected) painter.fillRect(0, y, width, lineHeight_, pal.color(QPalette::Highlight));
    painter.setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(leftPadding, y + ascent_,
                     QString::fromStdString(memo_.lines.line(static_cast<std::size_t>(i))));
  }
}

void LogView::resizeEvent(QResizeEvent* event) {
  const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
  QAbstractScrollArea::resizeEvent(event);
  updateRange();
  if (atEnd) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void LogView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  moveCursor(lineAt(event->position().toPoint().y()),
             (event->modifiers() & Qt::ShiftModifier) != 0);
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) moveCursor(lineAt(event->position().toPoint().y()), true);
}

void LogView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    const QString text = selectedText();
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
    return;
  }
  const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  const std::int64_t top = firstVisibleLine();
  const std::int64_t current = cursor_ >= 0 ? cursor_ : top;
  const int page = pageLines();
  switch (event->key()) {
    case Qt::Key_Home:
      if (!ctrl) break;
      moveCursor(0, extend);
      return;
    case Qt::Key_End:
      if (!ctrl) break;
      moveCursor(lineCount() - 1, extend);
      return;
    case Qt::Key_PageUp:
      moveCursor(current - page, extend);
      return;
    case Qt::Key_PageDown:
      moveCursor((cursor_ >= 0 ? cursor_ : top + page - 1) + page, extend);
      return;
    case Qt::Key_Up:
      moveCursor(current - 1, extend);
      return;
    case Qt::Key_Down:
      moveCursor(cursor_ >= 0 ? cursor_ + 1 : top, extend);
      return;
    default:
      break;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace platform::qt
