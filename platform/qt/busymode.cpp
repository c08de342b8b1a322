/*
 * Refuses user input while a command runs, yet keeps the event loop turning. The constructor hooks
 * two callbacks of the application object: a busy report sets the wait cursor and the event
 * filter, and progress reports pump events. The end of a command queues settle, which drops
 * held-back input, removes the filter and runs the postponed actions, so refusing outlasts busy.
 */
#include "platform/qt/busymode.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMetaObject>

#include "platform/application.h"

namespace platform::qt {

namespace {

BusyMode* living = nullptr;

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

BusyMode::BusyMode() {
  living = this;
  Application& app = application();
  app.busyChanged = [this](bool busy) { busyChanged(busy); };
  app.progressDisplay = [this](double fraction, const std::string& caption) {
    progress(fraction, caption);
  };
}

BusyMode::~BusyMode() {
  Application& app = application();
  app.busyChanged = nullptr;
  app.progressDisplay = nullptr;
  if (refusing_) {
    QCoreApplication::instance()->removeEventFilter(this);
    // Refusing but no longer busy means the cursor was already restored and only settle is
    // outstanding; a second restore could undo another override.
    if (app.busy()) QGuiApplication::restoreOverrideCursor();
  }
  living = nullptr;
}

BusyMode* BusyMode::instance() { return living; }

bool BusyMode::refusing() { return living != nullptr && living->refusing_; }

void BusyMode::afterCommand(std::function<void()> action) {
  if (living != nullptr && living->refusing_) {
    living->postponed_.push_back(std::move(action));
  } else {
    action();
  }
}

void BusyMode::busyChanged(bool busy) {
  if (busy) {
    fraction_ = 0;
    sincePump_.start();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // A command can start before settle has run for the previous one; the filter is then still
    // installed.
    if (!refusing_) {
      refusing_ = true;
      QCoreApplication::instance()->installEventFilter(this);
    }
    return;
  }
  QGuiApplication::restoreOverrideCursor();
  emit finished();
  if (!settlePending_) {
    settlePending_ = true;
    QMetaObject::invokeMethod(this, &BusyMode::settle, Qt::QueuedConnection);
  }
}

void BusyMode::progress(double fraction, const std::string& caption) {
  fraction_ = fraction;
  // At the default interval, a report 49 ms after the last round only stores the fraction; one at
  // 50 ms pumps.
  if (!application().busy() || sincePump_.elapsed() < pumpInterval_) return;
  emit progressShown(fraction, QString::fromStdString(caption));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Counted from the end of the round, so that a slow paint cannot take
  // more than its share of the command's time.
  sincePump_.restart();
}

void BusyMode::settle() {
  // Cleared first, so that a command ending during the event round below can queue another settle.
  settlePending_ = false;
  if (application().busy()) return;
  // The window system keeps the input that came during the command until the
  // event loop takes all events again; here it arrives and the filter drops it.
  QCoreApplication::processEvents();
  // That round may have started a command; its own end brings settle back, so the filter and
  // postponed actions stay.
  if (application().busy()) return;
  refusing_ = false;
  QCoreApplication::instance()->removeEventFilter(this);
  std::vector<std::function<void()>> actions;
  // Swapped out because an action may start a command and postpone more, which would change the
  // vector during the loop.
  actions.swap(postponed_);
  for (const auto& action : actions) application().handle(action);
}

bool BusyMode::eventFilter(QObject*, QEvent* event) {
  return refusing_ && isUserInput(event->type());
}

}  // namespace platform::qt
