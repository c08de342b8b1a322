#pragma once
#include <QWidget>

#include "platform/memo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace platform::qt {

// A small bar under the log that looks for a text in all its lines: Enter
// or F3 finds the next place, Shift+Enter or Shift+F3 the one before, going
// round at the ends; Escape closes the bar. It says where the text was found
// or that it was not. A search through millions of lines shows its progress
// in the window's status line.
class FindBar : public QWidget {
 public:
  FindBar(Memo& memo, QWidget* parent);

  // Shows the bar with the focus in its text, all of it selected.
  void open();
  // Looks for the text forward or back; with no text yet it only opens.
  void findNext();
  void findPrevious();

  QLineEdit* textField() const { return text_; }
  QCheckBox* matchCaseBox() const { return matchCase_; }
  QLabel* statusLabel() const { return status_; }

  // Where the focus goes when the bar closes.
  QWidget* returnFocusTo = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void find(bool forward);
  void close();

  Memo& memo_;
  QLineEdit* text_;
  QCheckBox* matchCase_;
  QLabel* status_;
};

}  // namespace platform::qt
