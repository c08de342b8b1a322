#pragma once
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "platform/memo.h"

class QAction;

namespace platform::qt {

class DisplayLine;

// Shows a memo that may hold millions of lines. Only the visible lines are
// turned into text and drawn; all lines have one height, so the vertical
// scroll bar counts lines, and the horizontal one reaches the widest line
// shown so far. Tabs stop every 8 columns. Whenever lines are added the view
// moves to the newest one.
//
// Any part of the text can be selected: dragging, Shift with a click or the
// arrow keys, a double click for a word, a triple click for a line, Ctrl+A
// for everything. The selection lives in the memo, so searching and the
// program can set it too; the view follows it. Ctrl+C copies it. The context
// menu offers Copy, Select All and Find, followed by the window's own items.
class LogView : public QAbstractScrollArea {
 public:
  LogView(Memo& memo, QWidget* parent);
  ~LogView() override;

  std::int64_t lineCount() const;
  std::int64_t firstVisibleLine() const;
  // Lines that fit whole in the view.
  int pageLines() const;
  int lineHeight() const { return lineHeight_; }
  // The width of one column of the fixed-pitch font, in pixels.
  qreal columnWidth() const { return columnWidth_; }
  // The point in the viewport where a place in the text is drawn (its top left).
  QPoint pointOf(TextPosition place) const;

  // Copies the selection to the clipboard; a selection too large for it is
  // not copied and notice() says so.
  void copy();
  void selectAll();
  // The item "Find" of the context menu.
  void setFindAction(QAction* find) { findAction_ = find; }
  // Tells the user something that needs no answer (the window shows it for a while).
  std::function<void(const QString& text)> notice;

  // Brings the view up to date with the memo now rather than when the
  // deferred update arrives.
  void refresh();

  // The largest selection Copy puts on the clipboard.
  static constexpr std::size_t copyLimit = std::size_t{64} << 20;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void linesAdded();
  void selectionMoved();
  void updateRanges();
  void updateHorizontalRange();
  // Scrolls so that the place is in view; a line out of view comes to the middle.
  void showPlace(TextPosition place);
  TextPosition placeAt(QPoint point) const;
  DisplayLine displayLine(std::size_t line) const;
  void moveCaret(TextPosition caret, bool extend);
  bool moveByKey(int key, Qt::KeyboardModifiers modifiers);
  void dragOutside();

  Memo& memo_;
  int lineHeight_ = 1;
  int ascent_ = 0;
  qreal columnWidth_ = 1;
  int widestColumns_ = 0;
  bool refreshPending_ = false;
  bool rangePending_ = false;
  bool dragging_ = false;
  // The view itself is changing the selection and scrolls as it needs.
  bool selecting_ = false;
  // A double click followed by a third click in time selects the line.
  QElapsedTimer sinceDoubleClick_;
  QPoint doubleClickAt_;
  QPoint dragPoint_;
  QTimer dragScroll_;
  QAction* findAction_ = nullptr;
};

}  // namespace platform::qt
