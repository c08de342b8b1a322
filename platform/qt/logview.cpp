/*
 * Draws a memo in a scroll area, building text only for the rows on screen, and turns mouse and
 * keys into selections in that memo. The memo owns the lines, anchor and caret; the view keeps
 * only font measures, scroll ranges and drag state. Its own changes go to memo_.select with
 * selecting_ set, and the memo answers through selectionChanged, which repaints. Added lines go
 * through viewChanged to one queued refresh. Places are a line and a byte offset, while drawing
 * counts columns, so DisplayLine converts between the two in both directions.
 */
#include "platform/qt/logview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "platform/qt/displayline.h"
#include "platform/qt/formwindow.h"

namespace platform::qt {

namespace {

// Blank pixels before column 0. Painting, pointOf and placeAt must all count it the same way, or
// clicks land beside the text drawn.
constexpr int leftPadding = 3;

// Qt menus show what follows a tab in the shortcut column. This is only text: the keys themselves
// are handled in keyPressEvent.
QString withShortcut(const QString& caption, QKeySequence::StandardKey key) {
  return caption + '\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

LogView::LogView(Memo& memo, QWidget* parent) : QAbstractScrollArea(parent), memo_(memo) {
  setObjectName(QString::fromStdString(memo.name()));
  QFont font(QString::fromStdString(memo.font.name));
  // Qt accepts only a pixel size above zero, so a zero or negative height becomes 11.
  font.setPixelSize(memo.font.height > 0 ? memo.font.height : 11);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  setFont(font);
  const QFontMetricsF metrics(font);
  // Rows are whole pixels high, rounded up, and at least 1 because the height is used as a
  // divisor.
  lineHeight_ = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
  ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
  // Kept fractional, since a rounding error would grow along the line: at 6.6 pixels column 100
  // starts at 660, but with 7 it would be at 700.
  columnWidth_ = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('0')));

  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setCursor(Qt::IBeamCursor);

  dragScroll_.setInterval(50);
  connect(&dragScroll_, &QTimer::timeout, this, [this] { dragOutside(); });

  // Both handlers capture this view, so the memo must outlive it and the destructor takes them out
  // again.
  memo_.viewChanged = [this] { linesAdded(); };
  memo_.selectionChanged = [this] { selectionMoved(); };
  updateRanges();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

LogView::~LogView() {
  memo_.viewChanged = nullptr;
  memo_.selectionChanged = nullptr;
}

// Called once for every line the program appends, possibly millions of times
// in one command: it only asks for one update after the command.
void LogView::linesAdded() {
  // If a command appends 1000 lines before the event loop runs, the first queues the refresh and
  // the other 999 return here.
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { refresh(); }, Qt::QueuedConnection);
}

void LogView::refresh() {
  // Cleared first, so that a line added from now on can queue the next refresh.
  refreshPending_ = false;
  // An emptied memo forgets its widest line; otherwise the horizontal bar would keep the old
  // reach.
  if (lineCount() == 0) widestColumns_ = 0;
  updateRanges();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  viewport()->update();
}

// The view's own selecting (mouse, keys) scrolls as it goes; a selection set
// elsewhere (a search) is brought into view here.
void LogView::selectionMoved() {
  viewport()->update();
  if (selecting_) return;
  // The anchor comes last, so when both ends do not fit in the view, the anchor's end is the one
  // left showing.
  showPlace(memo_.caret());
  showPlace(memo_.anchor());
}

std::int64_t LogView::lineCount() const { return static_cast<std::int64_t>(memo_.lines.count()); }

std::int64_t LogView::firstVisibleLine() const { return verticalScrollBar()->value(); }

// At least 1 even in a view lower than one line, so that paging still moves.
int LogView::pageLines() const { return std::max(1, viewport()->height() / lineHeight_); }

void LogView::updateRanges() {
  // The scroll bar counts in int; past that many lines the end is out of reach.
  const std::int64_t count = std::min<std::int64_t>(lineCount(), INT_MAX);
  const int page = pageLines();
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, static_cast<int>(std::max<std::int64_t>(0, count - page)));
  bar->setPageStep(page);
  bar->setSingleStep(1);
  updateHorizontalRange();
}

// Room for the widest line and for the column that shows a selected line break.
void LogView::updateHorizontalRange() {
  rangePending_ = false;
  // With 80 columns of 7.5 pixels this is 81 * 7.5 = 607.5, rounded up to 608, plus 6 of padding:
  // 614. A viewport 500 wide can then scroll by 114.
  const int content =
      static_cast<int>(std::ceil((widestColumns_ + 1) * columnWidth_)) + 2 * leftPadding;
  QScrollBar* bar = horizontalScrollBar();
  bar->setRange(0, std::max(0, content - viewport()->width()));
  bar->setPageStep(std::max(1, viewport()->width()));
  bar->setSingleStep(std::max(1, static_cast<int>(std::ceil(2 * columnWidth_))));
}

QPoint LogView::pointOf(TextPosition place) const {
  const auto line = static_cast<std::int64_t>(place.line);
  const int row = static_cast<int>(line - firstVisibleLine());
  // A line past the last has no text to measure, so it counts as column 0.
  const int column =
      place.line < memo_.lines.count() ? displayLine(place.line).columnOf(place.column) : 0;
  return {leftPadding + static_cast<int>(std::lround(column * columnWidth_)) -
              horizontalScrollBar()->value(),
          row * lineHeight_};
}

void LogView::showPlace(TextPosition place) {
  if (place.line >= memo_.lines.count()) return;
  const auto line = static_cast<std::int64_t>(place.line);
  QScrollBar* bar = verticalScrollBar();
  if (line < firstVisibleLine() || line >= firstVisibleLine() + pageLines()) {
    bar->setValue(static_cast<int>(
        std::min<std::int64_t>(std::max<std::int64_t>(0, line - pageLines() / 2), INT_MAX)));
  }
  const int x = pointOf(place).x();
  const int width = viewport()->width();
  if (x < leftPadding || x > width - static_cast<int>(columnWidth_)) {
    QScrollBar* across = horizontalScrollBar();
    // The line may not have been painted yet: make sure its width is reachable.
    widestColumns_ = std::max(widestColumns_, displayLine(place.line).columns());
    updateHorizontalRange();
    // Brings the place to a third of the width: with x 900 in a view 600 wide the bar moves by
    // 700, which leaves x at 200.
    across->setValue(across->value() + x - width / 3);
  }
}

DisplayLine LogView::displayLine(std::size_t line) const {
  return DisplayLine(memo_.lines.line(line));
}

TextPosition LogView::placeAt(QPoint point) const {
  const std::int64_t count = lineCount();
  if (count == 0) return {};
  // Division rounds toward zero, so points above the view need their own formula. With rows of 14
  // pixels, y -1 to -14 give the row just above and -15 the one before it; plain division would
  // take -1 for the first visible row.
  const std::int64_t line =
      firstVisibleLine() +
      (point.y() < 0 ? -1 - (-point.y() - 1) / lineHeight_ : point.y() / lineHeight_);
  if (line < 0) return {};
  if (line >= count) return memo_.end();
  const auto index = static_cast<std::size_t>(line);
  // Rounds to the nearest edge between columns, so a click on the right half of a character lands
  // after it: 13 pixels into the text with columns of 8 gives 1.6, so column 2.
  const int column = static_cast<int>(
      std::lround((point.x() + horizontalScrollBar()->value() - leftPadding) / columnWidth_));
  return {index, displayLine(index).byteAt(std::max(0, column))};
}

void LogView::copy() {
  std::string text;
  if (!memo_.selectedText(text, copyLimit)) {
    if (notice) {
      notice(QString("The selection is too large to copy (more than %1 MB): save the messages to "
                     "a file instead.")
                 .arg(copyLimit >> 20));
    }
    return;
  }
  // With nothing selected the clipboard keeps what it had.
  if (!text.empty()) QApplication::clipboard()->setText(QString::fromStdString(text));
}

void LogView::selectAll() {
  // With the flag set selectionMoved only repaints, so selecting everything does not scroll the
  // view away from what the user is reading.
  selecting_ = true;
  memo_.selectAll();
  selecting_ = false;
}

void LogView::moveCaret(TextPosition caret, bool extend) {
  selecting_ = true;
  // Without extend both ends are the same place, which leaves a bare caret and no selection.
  memo_.select(extend ? memo_.anchor() : caret, caret);
  selecting_ = false;
  showPlace(caret);
}

void LogView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const std::int64_t count = lineCount();
  const int height = viewport()->height();
  const std::int64_t first = firstVisibleLine();
  const TextPosition from = memo_.selectionStart();
  const TextPosition to = memo_.selectionEnd();
  const bool selection = memo_.hasSelection();
  const TextPosition caret = memo_.caret();
  const QPalette& pal = palette();
  const qreal left = leftPadding - horizontalScrollBar()->value();
  int widest = widestColumns_;
  // Goes on to a row that is only partly visible: a height of 100 with rows of 14 paints 8 rows,
  // though pageLines gives 7.
  for (int y = 0; y < height; y += lineHeight_) {
    const std::int64_t i = first + y / lineHeight_;
    if (i >= count) break;
    const auto index = static_cast<std::size_t>(i);
    const DisplayLine line = displayLine(index);
    widest = std::max(widest, line.columns());
    const QPointF baseline(left, y + ascent_);
    painter.setPen(pal.color(QPalette::Text));
    painter.drawText(baseline, line.shown());
    if (selection && index >= from.line && index <= to.line) {
      const int start = index == from.line ? line.columnOf(from.column) : 0;
      // A line the selection goes past shows its line break as one column more.
      const int end = index == to.line ? line.columnOf(to.column) : line.columns() + 1;
      if (end > start) {
        const QRectF band(left + start * columnWidth_, y, (end - start) * columnWidth_,
                          lineHeight_);
        painter.fillRect(band, pal.color(QPalette::Highlight));
        // The whole line is drawn again from the same baseline but clipped to the band, so
        // characters keep their exact place and only change colour.
        painter.save();
        painter.setClipRect(band);
        painter.setPen(pal.color(QPalette::HighlightedText));
        painter.drawText(baseline, line.shown());
        painter.restore();
      }
    }
    // Drawn after the band so that the highlight does not cover it.
    if (hasFocus() && index == caret.line) {
      painter.fillRect(QRectF(left + line.columnOf(caret.column) * columnWidth_, y, 1, lineHeight_),
                       pal.color(QPalette::Text));
    }
  }
  if (widest != widestColumns_ && !rangePending_) {
    // The scroll bar changes after painting, not in the middle of it.
    widestColumns_ = widest;
    rangePending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { updateHorizontalRange(); }, Qt::QueuedConnection);
  }
}

void LogView::resizeEvent(QResizeEvent* event) {
  const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
  QAbstractScrollArea::resizeEvent(event);
  updateRanges();
  if (atEnd) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void LogView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  const QPoint point = event->position().toPoint();
  const TextPosition place = placeAt(point);
  selecting_ = true;
  // Qt reports the second press as a double click and the third as a plain press again, so the
  // third is known by its time and distance from the double click.
  if (sinceDoubleClick_.isValid() &&
      sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
      (point - doubleClickAt_).manhattanLength() < QApplication::startDragDistance() &&
      lineCount() > 0) {
    // A third click: the whole line with its line break.
    sinceDoubleClick_.invalidate();
    const std::size_t line = place.line;
    // The line break belongs to the selection when it ends at the start of the next line; the last
    // line has no next one and ends at the end of the text.
    memo_.select({line, 0},
                 line + 1 < memo_.lines.count() ? TextPosition{line + 1, 0} : memo_.end());
  } else {
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    memo_.select(extend ? memo_.anchor() : place, place);
    dragging_ = true;
  }
  selecting_ = false;
}

void LogView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || lineCount() == 0) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  const TextPosition place = placeAt(event->position().toPoint());
  const auto [first, last] = displayLine(place.line).wordAt(place.column);
  selecting_ = true;
  memo_.select({place.line, first}, {place.line, last});
  selecting_ = false;
  sinceDoubleClick_.start();
  doubleClickAt_ = event->position().toPoint();
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  dragPoint_ = event->position().toPoint();
  if (viewport()->rect().contains(dragPoint_)) {
    dragScroll_.stop();
    selecting_ = true;
    memo_.select(memo_.anchor(), placeAt(dragPoint_));
    // The first step comes at once and the timer does the rest. Further mouse moves only update
    // dragPoint_, so shaking the mouse does not speed up the scrolling.
    selecting_ = false;
  } else if (!dragScroll_.isActive()) {
    dragOutside();
    dragScroll_.start();
  }
}

void LogView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = false;
    dragScroll_.stop();
  }
  QAbstractScrollArea::mouseReleaseEvent(event);
}

// While a drag is held outside the view, the view scrolls toward the mouse
// and the selection follows.
void LogView::dragOutside() {
  if (!dragging_) {
    dragScroll_.stop();
    return;
  }
  const QRect inside = viewport()->rect();
  QScrollBar* down = verticalScrollBar();
  QScrollBar* across = horizontalScrollBar();
  // The further out the mouse, the faster the scroll: 30 pixels above the view with rows of 14
  // moves 1 + 2 = 3 lines a tick.
  if (dragPoint_.y() < inside.top())
    down->setValue(down->value() - 1 - (inside.top() - dragPoint_.y()) / lineHeight_);
  if (dragPoint_.y() > inside.bottom())
    down->setValue(down->value() + 1 + (dragPoint_.y() - inside.bottom()) / lineHeight_);
  if (dragPoint_.x() < inside.left()) across->setValue(across->value() - across->singleStep());
  if (dragPoint_.x() > inside.right()) across->setValue(across->value() + across->singleStep());
  // Held within the view's width, but allowed one pixel above or below it, so that placeAt can
  // reach the row just beyond the top edge.
  const QPoint held(std::clamp(dragPoint_.x(), inside.left(), inside.right()),
                    std::clamp(dragPoint_.y(), inside.top() - 1, inside.bottom() + 1));
  selecting_ = true;
  memo_.select(memo_.anchor(), placeAt(held));
  selecting_ = false;
}

// Returns true for each movement key, even when there is nowhere to move, so that the key is used
// up here; false lets keyPressEvent pass it on.
bool LogView::moveByKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool extend = (modifiers & Qt::ShiftModifier) != 0;
  const bool whole = (modifiers & Qt::ControlModifier) != 0;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      break;
    default:
      return false;
  }
  const std::size_t count = memo_.lines.count();
  if (count == 0) return true;
  TextPosition caret = memo_.caret();
  // Keys go on from where the user is looking when the caret is out of view.
  const std::int64_t first = firstVisibleLine();
  const auto caretLine = static_cast<std::int64_t>(caret.line);
  if (caretLine < first || caretLine >= first + pageLines()) {
    caret = {static_cast<std::size_t>(first), 0};
  }
  const DisplayLine line = displayLine(caret.line);
  const auto lineDown = [&](std::int64_t lines) -> TextPosition {
    const std::int64_t target = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(caret.line) + lines, 0, static_cast<std::int64_t>(count) - 1);
    const auto to = static_cast<std::size_t>(target);
    return {to, displayLine(to).byteAt(line.columnOf(caret.column))};
  };
  TextPosition target = caret;
  switch (key) {
    case Qt::Key_Left:
      if (caret.column > 0) {
        // A caret past the end of its line is first brought back to the end.
        target = {caret.line, line.previous(std::min(caret.column, line.bytes()))};
      } else if (caret.line > 0) {
        target = {caret.line - 1, displayLine(caret.line - 1).bytes()};
      }
      break;
    case Qt::Key_Right:
      if (caret.column < line.bytes()) {
        target = {caret.line, line.next(caret.column)};
      } else if (caret.line + 1 < count) {
        target = {caret.line + 1, 0};
      }
      break;
    case Qt::Key_Up:
      target = lineDown(-1);
      break;
    case Qt::Key_Down:
      target = lineDown(1);
      break;
    case Qt::Key_PageUp:
      target = lineDown(-pageLines());
      break;
    case Qt::Key_PageDown:
      target = lineDown(pageLines());
      break;
    case Qt::Key_Home:
      target = whole ? TextPosition{} : TextPosition{caret.line, 0};
      break;
    case Qt::Key_End:
      target = whole ? memo_.end() : TextPosition{caret.line, line.bytes()};
      break;
  }
  // Also done when the target equals the caret: without Shift this still drops the selection.
  moveCaret(target, extend);
  return true;
}

void LogView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copy();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  if (moveByKey(event->key(), event->modifiers())) return;
  // Other keys (F1 among them) go on to the window.
  event->ignore();
}

void LogView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copyItem = menu.addAction(withShortcut("Copy", QKeySequence::Copy), [this] { copy(); });
  copyItem->setEnabled(memo_.hasSelection());
  menu.addAction(withShortcut("Select All", QKeySequence::SelectAll), [this] { selectAll(); });
  if (findAction_ != nullptr) menu.addAction(findAction_);
  // The window's own commands follow.
  std::unique_ptr<QMenu> formMenu;
  // The popup menu is kept until exec returns, because actions it owns would be deleted with it. A
  // window of another kind adds nothing.
  if (auto* window = dynamic_cast<FormWindow*>(this->window()))
    formMenu = window->createPopupMenu();
  if (formMenu && !formMenu->actions().isEmpty()) {
    menu.addSeparator();
    for (QAction* item : formMenu->actions()) menu.addAction(item);
  }
  menu.exec(event->globalPos());
}

// The caret is drawn only with the focus, so gaining or losing it needs a repaint.
void LogView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void LogView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace platform::qt
