#include "platform/qt/formwindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/application.h"
#include "platform/memo.h"
#include "platform/paintbox.h"
#include "platform/qt/controlwidgets.h"
#include "platform/qt/keys.h"
#include "platform/qt/logview.h"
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
    } else if (auto* memo = dynamic_cast<Memo*>(control)) {
      auto* view = new LogView(*memo, this);
      view->setGeometry(rect());
      fillers_.push_back(view);
      tabOrder.push_back(view);
    } else if (auto* box = dynamic_cast<PaintBox*>(control)) {
      auto* widget = new PaintBoxWidget(*box, this);
      widget->setGeometry(rect());
      fillers_.push_back(widget);
    }
  }
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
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

std::unique_ptr<QMenu> FormWindow::createPopupMenu() {
  PopupMenu* menu = form_.popupMenu();
  if (menu == nullptr) return nullptr;
  auto qmenu = std::make_unique<QMenu>(this);
  qmenu->setObjectName(QString::fromStdString(menu->name()));
  for (const MenuItem& item : menu->items) {
    QAction* action = qmenu->addAction(QString::fromStdString(item.caption));
    action->setObjectName(QString::fromStdString(item.name));
    const std::string name = item.name;
    connect(action, &QAction::triggered, this, [menu, name] {
      application().handle([menu, &name] { menu->choose(name); });
    });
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
  for (QWidget* filler : fillers_) filler->setGeometry(rect());
}

}  // namespace platform::qt
