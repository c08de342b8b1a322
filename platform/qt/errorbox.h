#pragma once
#include <QApplication>
#include <functional>
#include <string>

namespace platform::qt {

// The error box, and every way an exception reaches it.

// The Qt application with a last line of defence: an exception that escapes
// an event handler is shown in the error box and the event loop goes on.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Runs `deliver` and shows whatever it throws with the application's
// exception display; a non-std exception shows an empty message.
bool deliverGuarded(const std::function<bool()>& deliver);

// A modal error box. Its caption names the field whose text caused the
// error, or is the application's title when no field did.
void showErrorBox(const std::string& field, const std::string& message);

// Points the application object's exception display at the error box (held
// back while a command runs) and its terminator at the end of the Qt event loop.
void installApplicationHooks();

// Shows an exception once the current event has been handled: for places
// such as a paint event where a modal box must not open. Called while an
// exception is being caught it shows that one, field and all; elsewhere a
// plain error with the message.
void showExceptionLater(QObject* context, const std::string& message);

}  // namespace platform::qt
