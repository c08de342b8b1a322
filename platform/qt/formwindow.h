#pragma once
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/form.h"

class QMenu;
class QStatusBar;

namespace platform::qt {

// A top-level window showing a neutral form: its caption, position, client
// size and font, and a widget for each of its controls at the control's
// bounds (a memo or a paint box fills the client area from its bounds'
// top-left corner; a timer shows nothing but ticks). The window and the
// form stay in step both ways: the program's show, hide and caption changes
// reach the window, and the user's closing of it reaches the form.
//
// Events of the window reach the form: activation, keys (key-down with a
// virtual-key code, then key-press with the character), the popup menu on
// a right click and its items' shortcuts.
//
// While a command runs, closing the window waits until it is over. A memo
// is shown in a MemoPane: the log, its find bar and a status line with the
// progress of a long command (a BusyMode must exist before the window for
// that).
class FormWindow : public QWidget {
 public:
  enum class CloseAction {
    Hide,  // a side window: closing only hides it
    Quit,  // the main window: closing ends the program
  };

  FormWindow(Form& form, CloseAction closeAction);
  ~FormWindow() override;

  Form& form() const { return form_; }

  // The form's popup menu as a Qt menu, or null when the form has none.
  // Choosing an item runs its click handler.
  std::unique_ptr<QMenu> createPopupMenu();

  // Passes a key to the form as the window does for a key event.
  void sendKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  void placeFillers();
  void addMenuShortcuts();
  void followForm();
  void becomeActive();

  Form& form_;
  CloseAction closeAction_;
  int raiseCount_ = 0;
  bool closePostponed_ = false;
  // Memos and paint boxes fill the window from the top-left corner of their bounds.
  struct Filler {
    QWidget* widget;
    Bounds bounds;
  };
  std::vector<Filler> fillers_;
  QStatusBar* statusBar_ = nullptr;
};

}  // namespace platform::qt
