#include "platform/qt/formwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include "platform/application.h"
#include "platform/memo.h"
#include "platform/paintbox.h"
#include "platform/qt/busymode.h"
#include "platform/qt/controlwidgets.h"
#include "platform/qt/keys.h"
#include "platform/qt/logview.h"
#include "platform/qt/memopane.h"
#include "platform/qt/paintboxwidget.h"

namespace platform::qt {

namespace {
// The window whose form was last told it is active: one activation of a
// window is one activate event of its form, whether it was seen first as the
// program bringing the window to the front or as the window system's report.
FormWindow* activeFormWindow = nullptr;

}  // namespace

FormWindow::FormWindow(Form& form, CloseAction closeAction)
    : QWidget(nullptr), form_(form), closeAction_(closeAction), raiseCount_(form.raiseCount()) {
  setObjectName(QString::fromStdString(form.name()));
  setWindowTitle(QString::fromStdString(form.caption()));
  QFont font(QString::fromStdString(form.font.name));
  font.setPixelSize(form.font.height > 0 ? form.font.height : 11);
  font.setBold(form.font.bold);
  font.setItalic(form.font.italic);
  setFont(font);
  move(form.bounds().left, form.bounds().top);
  resize(form.clientWidth(), form.clientHeight());
  // Keys reach the form when none of its controls takes them.
  setFocusPolicy(Qt::StrongFocus);
  buildControls();
  addMenuShortcuts();
  form_.viewChanged = [this] { followForm(); };
  if (form_.visible()) show();
}

FormWindow::~FormWindow() {
  if (activeFormWindow == this) activeFormWindow = nullptr;
  form_.viewChanged = nullptr;
  for (Control* control : form_.controls()) control->viewChanged = nullptr;
}

void FormWindow::buildControls() {
  std::vector<QWidget*> tabOrder;
  auto add = [&tabOrder](const std::vector<QWidget*>& widgets) {
    tabOrder.insert(tabOrder.end(), widgets.begin(), widgets.end());
  };
  for (Control* control : form_.controls()) {
    if (auto* edit = dynamic_cast<Edit*>(control)) {
      add(buildEdit(*edit, this));
    } else if (auto* check = dynamic_cast<CheckBox*>(control)) {
      add(buildCheckBox(*check, this));
    } else if (auto* group = dynamic_cast<RadioGroup*>(control)) {
      add(buildRadioGroup(*group, this));
    } else if (auto* button = dynamic_cast<Button*>(control)) {
      add(buildButton(*button, this));
    } else if (auto* timer = dynamic_cast<Timer*>(control)) {
      buildTimer(*timer, this);
    } else if (auto* memo = dynamic_cast<Memo*>(control)) {
      auto* pane = new MemoPane(*memo, this);
      fillers_.push_back({pane, memo->bounds()});
      tabOrder.push_back(pane->view());
    } else if (auto* box = dynamic_cast<PaintBox*>(control)) {
      auto* widget = new PaintBoxWidget(*box, this);
      fillers_.push_back({widget, box->bounds()});
    }
  }
  placeFillers();
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  // A window of placed controls cannot shrink so far that some vanish. Check
  // boxes may reach its right edge; below the last row a small margin stays.
  if (fillers_.empty() && !children().isEmpty()) {
    const QRect used = childrenRect();
    constexpr int margin = 4;
    setMinimumSize(used.right() + 1, used.bottom() + 1 + margin);
    resize(size().expandedTo(minimumSize()));
  }
}

void FormWindow::followForm() {
  const QString caption = QString::fromStdString(form_.caption());
  if (windowTitle() != caption) setWindowTitle(caption);
  if (!form_.visible()) {
    if (isVisible()) hide();
    return;
  }
  if (!isVisible()) show();
  if (form_.raiseCount() != raiseCount_) {
    raiseCount_ = form_.raiseCount();
    raise();
    activateWindow();
    // Bringing a window to the front activates it. The window system reports
    // that later, if at all (without a window manager nobody may), and the
    // program must have run its activation before the window first paints.
    becomeActive();
  }
}

void FormWindow::becomeActive() {
  if (activeFormWindow == this) return;
  activeFormWindow = this;
  application().handle([this] { form_.activate(); });
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    becomeActive();
  } else if (event->type() == QEvent::WindowDeactivate && activeFormWindow == this) {
    activeFormWindow = nullptr;
  }
  return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (BusyMode::refusing()) {
    // Ending the program in the middle of a command would leave its work
    // (the catalogue, the list file) half done: close once it is over.
    event->ignore();
    if (!closePostponed_) {
      closePostponed_ = true;
      BusyMode::afterCommand([self = QPointer<FormWindow>(this)] {
        if (!self) return;
        self->closePostponed_ = false;
        self->close();
      });
    }
    return;
  }
  event->accept();
  if (closeAction_ == CloseAction::Quit) {
    application().handle([] { application().terminate(); });
  } else if (form_.visible()) {
    form_.hide();
  }
}

void FormWindow::sendKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  const KeyTranslation key = translateKey(qtKey, modifiers, text);
  const ShiftState shift = shiftStateOf(modifiers, QGuiApplication::mouseButtons());
  if (key.virtualKey != 0) application().handle([&] { form_.keyDown(key.virtualKey, shift); });
  if (key.character != 0) {
    application().handle([&] { form_.keyPress(static_cast<char>(key.character)); });
  }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  sendKey(event->key(), event->modifiers(), event->text());
}

// The window holds an action for each item with a shortcut, so the key works
// whether or not the menu is open.
void FormWindow::addMenuShortcuts() {
  PopupMenu* menu = form_.popupMenu();
  if (menu == nullptr) return;
  for (const MenuItem& item : menu->items) {
    if (item.shortcut.empty()) continue;
    auto* action = new QAction(QString::fromStdString(item.caption), this);
    action->setObjectName(QString::fromStdString(item.name + "Shortcut"));
    action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
    action->setShortcutContext(Qt::WindowShortcut);
    const std::string name = item.name;
    connect(action, &QAction::triggered, this,
            [menu, name] { application().handle([menu, &name] { menu->choose(name); }); });
    addAction(action);
  }
}

std::unique_ptr<QMenu> FormWindow::createPopupMenu() {
  PopupMenu* menu = form_.popupMenu();
  if (menu == nullptr) return nullptr;
  auto qmenu = std::make_unique<QMenu>(this);
  qmenu->setObjectName(QString::fromStdString(menu->name()));
  for (const MenuItem& item : menu->items) {
    // The shortcut is shown after a tab; the window's own action handles the key.
    QString text = QString::fromStdString(item.caption);
    if (!item.shortcut.empty()) {
      text +=
          '\t' +
          QKeySequence(QString::fromStdString(item.shortcut)).toString(QKeySequence::NativeText);
    }
    QAction* action = qmenu->addAction(text);
    action->setObjectName(QString::fromStdString(item.name));
    const std::string name = item.name;
    connect(action, &QAction::triggered, this,
            [menu, name] { application().handle([menu, &name] { menu->choose(name); }); });
  }
  return qmenu;
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
  std::unique_ptr<QMenu> menu = createPopupMenu();
  if (!menu) {
    event->ignore();
    return;
  }
  menu->exec(event->globalPos());
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeFillers();
}

// A filler starts where its control's bounds start (below a row of buttons,
// say) and takes the rest of the window.
void FormWindow::placeFillers() {
  for (const Filler& filler : fillers_) {
    filler.widget->setGeometry(rect().adjusted(filler.bounds.left, filler.bounds.top, 0, 0));
  }
}

}  // namespace platform::qt
