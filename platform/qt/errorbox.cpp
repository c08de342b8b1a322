#include "platform/qt/errorbox.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <stdexcept>

#include "platform/application.h"
#include "platform/qt/busymode.h"

namespace platform::qt {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return deliverGuarded([&] { return QApplication::notify(receiver, event); });
}

bool deliverGuarded(const std::function<bool()>& deliver) {
  try {
    return deliver();
  } catch (const std::exception& e) {
    application().showException(e);
  } catch (...) {
    application().showException(std::runtime_error(""));
  }
  return false;
}

void showErrorBox(const std::string& message) {
  QPointer<QWidget> owner = QApplication::activeWindow();
  QMessageBox::critical(owner, QString::fromStdString(application().title),
                        QString::fromStdString(message));
  // Window managers hand the focus back to the window the box belonged to;
  // without one the focus would be left nowhere.
  if (owner && owner->isVisible()) owner->activateWindow();
}

void installApplicationHooks() {
  // An error box runs an event loop that takes user input: during a command
  // it waits until the command is over.
  application().exceptionDisplay = [](const std::string& message) {
    BusyMode::afterCommand([message] { showErrorBox(message); });
  };
  application().terminator = [] { QCoreApplication::quit(); };
}

void showExceptionLater(QObject* context, const std::string& message) {
  QMetaObject::invokeMethod(
      context, [message] { application().showException(std::runtime_error(message)); },
      Qt::QueuedConnection);
}

}  // namespace platform::qt
