#pragma once
#include <QWidget>

#include "platform/memo.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QToolButton;

namespace platform::qt {

// A small bar under the log that looks for a text in all its lines: Enter
// or F3 finds the next place, Shift+Enter or Shift+F3 the one before, going
// round at the ends; Escape closes the bar. It says where the text was found
// or that it was not (the field turns red then). A search through millions
// of lines shows its progress in the window's status line. It stays usable
// in a narrow window: its buttons are small, and what it says may be cut
// short, whole in its tooltip.
class FindBar : public QWidget {
 public:
  FindBar(Memo& memo, QWidget* parent);

  // Shows the bar with the focus in its text, all of it selected.
  void open();
  // Looks for the text forward or back; with no text yet it only opens.
  void findNext();
  void findPrevious();

  QLineEdit* textField() const { return text_; }
  QAbstractButton* matchCaseBox() const { return matchCase_; }
  QLabel* statusLabel() const { return status_; }

  // Where the focus goes when the bar closes.
  QWidget* returnFocusTo = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void find(bool forward);
  void close();
  void say(const QString& text, bool notFound);

  Memo& memo_;
  QLineEdit* text_;
  QAbstractButton* matchCase_;
  QLabel* status_;
};

}  // namespace platform::qt
