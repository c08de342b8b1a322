#pragma once
#include <QWidget>

#include "platform/memo.h"

class QAction;
class QProgressBar;
class QStatusBar;

namespace platform::qt {

class FindBar;
class LogView;

// What a window shows for a memo: the log view over the rest of the window,
// the find bar under it when asked for (Ctrl+F; F3 and Shift+F3 find again
// anywhere in the window), and a status line at the bottom that shows only
// while a long command says how far it is ("Order 19: 63 %"), or for a while
// after the log has told the user something. A BusyMode must exist before
// the pane for the progress.
class MemoPane : public QWidget {
 public:
  MemoPane(Memo& memo, QWidget* parent);

  LogView* view() const { return view_; }
  FindBar* findBar() const { return findBar_; }
  QStatusBar* statusLine() const { return status_; }

 private:
  QAction* addKey(const QString& name, const QKeySequence& key, void (FindBar::*action)());
  void showNotice(const QString& text);
  void hideStatusWhenIdle();

  LogView* view_;
  FindBar* findBar_;
  QStatusBar* status_;
  QProgressBar* progress_;
  bool busy_ = false;
};

}  // namespace platform::qt
