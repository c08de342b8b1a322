#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

namespace platform::qt {

// Keeps the windows alive while a long command runs on the user-interface
// thread, without letting another command start.
//
// From the command's start (the application object's busy report) the wait
// cursor shows and every key, click, wheel turn and menu request is refused.
// Each progress report lets the event loop paint and run what it has queued,
// but never user input, and at most every pumpInterval, so that the command
// is not slowed by it. When the command ends, the input that the window
// system held back while it ran is let through once more and thrown away,
// and then whatever was postponed (closing a window, an error box, a paint
// that had to wait) runs.
//
// One object for the application; it hooks itself into the application
// object while it lives.
class BusyMode : public QObject {
  Q_OBJECT

 public:
  BusyMode();
  ~BusyMode() override;

  // The one that lives, or null.
  static BusyMode* instance();
  // True from a command's start until its held-back input has been thrown
  // away. Without a BusyMode no events arrive during a command: false.
  static bool refusing();
  // Runs `action` once refusing() is over; at once when it is.
  static void afterCommand(std::function<void()> action);

  // Least time between two rounds of the event loop during a command.
  void setPumpInterval(int milliseconds) { pumpInterval_ = milliseconds; }
  double fraction() const { return fraction_; }

 signals:
  // The command has run long enough to show how far it is, and from then on
  // on every round of the event loop: `fraction` from 0 to 1, and what it is
  // doing.
  void progressShown(double fraction, const QString& caption);
  // The command has ended.
  void finished();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void busyChanged(bool busy);
  void progress(double fraction, const std::string& caption);
  void settle();

  int pumpInterval_ = 50;
  bool refusing_ = false;
  bool settlePending_ = false;
  double fraction_ = 0;
  QElapsedTimer sincePump_;
  std::vector<std::function<void()>> postponed_;
};

}  // namespace platform::qt
