/*
 * Catches exceptions thrown while Qt delivers an event and passes them to the application object,
 * because they must not unwind through Qt's event loop. Its hooks show errors in a message box and
 * end the program through Qt.
 */
#include "platform/qt/guardedapplication.h"

#include <QMessageBox>
#include <QMetaObject>
#include <stdexcept>

#include "platform/application.h"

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
  // After an exception the event counts as not handled.
  return false;
}

void showErrorBox(const std::string& message) {
  QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(application().title),
                        QString::fromStdString(message));
}

void installApplicationHooks() {
  application().exceptionDisplay = [](const std::string& message) { showErrorBox(message); };
  application().terminator = [] { QCoreApplication::quit(); };
}

void showExceptionLater(QObject* context, const std::string& message) {
  // Queued, so it runs after the caller returns, with its own copy of the message; Qt drops it if
  // context dies first.
  QMetaObject::invokeMethod(
      context, [message] { application().showException(std::runtime_error(message)); },
      Qt::QueuedConnection);
}

}  // namespace platform::qt
