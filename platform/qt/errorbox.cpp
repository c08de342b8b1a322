#include "platform/qt/errorbox.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <exception>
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

void showErrorBox(const std::string& field, const std::string& message) {
  QPointer<QWidget> owner = QApplication::activeWindow();
  const std::string& caption = field.empty() ? application().title : field;
  QMessageBox::critical(owner, QString::fromStdString(caption), QString::fromStdString(message));
  // Window managers hand the focus back to the window the box belonged to;
  // without one the focus would be left nowhere.
  if (owner && owner->isVisible()) owner->activateWindow();
}

void installApplicationHooks() {
  // An error box runs an event loop that takes user input: during a command
  // it waits until the command is over.
  application().errorDisplay = [](const std::string& field, const std::string& message) {
    BusyMode::afterCommand([field, message] { showErrorBox(field, message); });
  };
  application().terminator = [] { QCoreApplication::quit(); };
}

void showExceptionLater(QObject* context, const std::string& message) {
  std::exception_ptr error = std::current_exception();
  if (!error) error = std::make_exception_ptr(std::runtime_error(message));
  QMetaObject::invokeMethod(
      context, [error] { application().handle([error] { std::rethrow_exception(error); }); },
      Qt::QueuedConnection);
}

}  // namespace platform::qt
