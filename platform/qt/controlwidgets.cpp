#include "platform/qt/controlwidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/application.h"

namespace platform::qt {

namespace {

QRect rectOf(const Bounds& b) { return QRect(b.left, b.top, b.width, b.height); }

QString qs(const std::string& s) { return QString::fromStdString(s); }

void showHint(const Control& control, QWidget* widget) { widget->setToolTip(qs(control.hint)); }

// Our fonts are wider than the ones the layout was made for: a caption that
// would be cut off may grow to the right, as far as the window reaches.
void widenToFit(QWidget* widget, const Bounds& b, QWidget* parent) {
  const int room = std::max(b.width, parent->width() - b.left);
  const int wanted = std::min(widget->sizeHint().width(), room);
  if (wanted > b.width) widget->resize(wanted, b.height);
}

// Swallows the next mouse press anywhere in the application.
class PressEater : public QObject {
 public:
  PressEater() { QCoreApplication::instance()->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
      return false;
    }
    QCoreApplication::instance()->removeEventFilter(this);
    return true;
  }
};

// Exit events run one at a time; an error box opened by one takes the focus
// away from the window, and that must not count as leaving another field.
bool exitRunning = false;
// Giving the focus back to a field that could not be left is not leaving the
// field that had it meanwhile.
bool returningFocus = false;

}  // namespace

FieldEdit::FieldEdit(Edit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {
  setObjectName(qs(edit.name()));
  setText(qs(edit.text()));
  connect(this, &QLineEdit::textEdited, this,
          [this](const QString& text) { edit_.typed(text.toStdString()); });
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Switching to another window, or a menu popping up, is not leaving the field.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
    return;
  }
  if (exitRunning || returningFocus) return;
  exitRunning = true;
  std::exception_ptr failure;
  try {
    edit_.exit();
  } catch (...) {
    failure = std::current_exception();
  }
  exitRunning = false;
  if (!failure) return;
  // A field that cannot be left keeps the focus, and the click that tried to
  // leave it does not go on to press what it landed on. The error box opens
  // once the event that moved the focus is over: opened in the middle of a
  // mouse press it would leave the pressed button stuck down.
  QPointer<QObject> eater;
  if (event->reason() == Qt::MouseFocusReason) eater = new PressEater;
  QMetaObject::invokeMethod(
      this,
      [this, eater, failure] {
        delete eater.data();
        returningFocus = true;
        setFocus(Qt::OtherFocusReason);
        returningFocus = false;
        application().handle([failure] { std::rethrow_exception(failure); });
      },
      Qt::QueuedConnection);
}

std::vector<QWidget*> buildEdit(Edit& edit, QWidget* parent) {
  auto* box = new FieldEdit(edit, parent);
  box->setGeometry(rectOf(edit.bounds()));
  auto* label = new QLabel(qs(edit.label()), parent);
  label->setObjectName(qs(edit.name() + "Label"));
  label->setBuddy(box);
  showHint(edit, box);
  showHint(edit, label);
  const QSize hint = label->sizeHint();
  label->setGeometry(edit.bounds().left, edit.bounds().top - 3 - hint.height(), hint.width(),
                     hint.height());
  edit.viewChanged = [box, &edit] {
    const QString text = qs(edit.text());
    if (box->text() != text) box->setText(text);
  };
  return {box};
}

std::vector<QWidget*> buildCheckBox(CheckBox& box, QWidget* parent) {
  auto* check = new QCheckBox(qs(box.caption()), parent);
  check->setObjectName(qs(box.name()));
  check->setGeometry(rectOf(box.bounds()));
  // A narrower gap after the box leaves the caption room in the width it was given.
  check->setStyleSheet("QCheckBox { spacing: 3px; }");
  widenToFit(check, box.bounds(), parent);
  check->setChecked(box.checked());
  showHint(box, check);
  QObject::connect(check, &QCheckBox::clicked, check,
                   [&box](bool checked) { box.toggled(checked); });
  box.viewChanged = [check, &box] { check->setChecked(box.checked()); };
  return {check};
}

std::vector<QWidget*> buildRadioGroup(RadioGroup& group, QWidget* parent) {
  auto* frame = new QGroupBox(qs(group.caption()), parent);
  frame->setObjectName(qs(group.name()));
  frame->setGeometry(rectOf(group.bounds()));
  // Its items show the group's hint too.
  showHint(group, frame);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(8, 0, 4, 2);
  layout->setSpacing(0);
  auto* buttons = new QButtonGroup(frame);
  std::vector<QWidget*> focusable;
  const auto& items = group.items();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    auto* radio = new QRadioButton(qs(items[static_cast<std::size_t>(i)]), frame);
    radio->setObjectName(qs(group.name() + "_" + std::to_string(i)));
    // Like a radio group of the classic desktop: the items share the height evenly.
    radio->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    buttons->addButton(radio, i);
    layout->addWidget(radio);
    focusable.push_back(radio);
  }
  auto show = [buttons, &group] {
    QAbstractButton* chosen = buttons->button(group.itemIndex());
    if (chosen) {
      chosen->setChecked(true);
    } else if (QAbstractButton* current = buttons->checkedButton()) {
      // No item chosen: an exclusive group cannot uncheck its last button.
      buttons->setExclusive(false);
      current->setChecked(false);
      buttons->setExclusive(true);
    }
  };
  show();
  QObject::connect(buttons, &QButtonGroup::idClicked, frame,
                   [&group](int id) { group.chosen(id); });
  group.viewChanged = show;
  return focusable;
}

std::vector<QWidget*> buildButton(Button& button, QWidget* parent) {
  auto* push = new QPushButton(qs(button.caption()), parent);
  push->setObjectName(qs(button.name()));
  push->setGeometry(rectOf(button.bounds()));
  push->setAutoDefault(false);
  showHint(button, push);
  QObject::connect(push, &QPushButton::clicked, push,
                   [&button] { application().handle([&button] { button.click(); }); });
  return {push};
}

void buildTimer(Timer& timer, QWidget* parent) {
  auto* qtimer = new QTimer(parent);
  qtimer->setObjectName(qs(timer.name()));
  qtimer->setInterval(timer.interval());
  QObject::connect(qtimer, &QTimer::timeout, qtimer,
                   [&timer] { application().handle([&timer] { timer.tick(); }); });
  auto follow = [qtimer, &timer] {
    if (timer.enabled() && !qtimer->isActive()) qtimer->start();
    if (!timer.enabled() && qtimer->isActive()) qtimer->stop();
  };
  follow();
  timer.viewChanged = follow;
}

}  // namespace platform::qt
