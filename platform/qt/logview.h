#pragma once
#include <QAbstractScrollArea>
#include <QString>
#include <cstdint>

#include "platform/memo.h"

namespace platform::qt {

// Shows a memo that may hold millions of lines. Only the visible lines are
// turned into text and drawn; all lines have one height, so the scroll bar
// counts lines. Whenever lines are added the view moves to the newest one.
// Lines can be selected with the mouse (Shift extends) and copied with Ctrl+C.
class LogView : public QAbstractScrollArea {
 public:
  LogView(Memo& memo, QWidget* parent);
  ~LogView() override;

  std::int64_t lineCount() const;
  std::int64_t firstVisibleLine() const;
  // Lines that fit whole in the view.
  int pageLines() const;
  int lineHeight() const { return lineHeight_; }

  // The selected lines, first to last, -1 when nothing is selected.
  std::int64_t selectionFirst() const;
  std::int64_t selectionLast() const;
  QString selectedText() const;

  // Brings the view up to date with the memo now rather than when the
  // deferred update arrives.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void linesAdded();
  void updateRange();
  void scrollToLine(std::int64_t line);
  std::int64_t lineAt(int y) const;
  void moveCursor(std::int64_t line, bool extend);

  Memo& memo_;
  int lineHeight_ = 1;
  int ascent_ = 0;
  bool refreshPending_ = false;
  std::int64_t anchor_ = -1;
  std::int64_t cursor_ = -1;
};

}  // namespace platform::qt
