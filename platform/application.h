#pragma once
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

struct HelpDocument;

// The application object: its title, the end of the message loop, and the
// display that shows an exception escaping an event handler.
class Application {
 public:
  std::string title;

  // Shows an exception's message; the realisation puts it in an error box.
  std::function<void(const std::string& message)> exceptionDisplay;
  // Shows an error together with the label of the field whose text caused
  // it ("Last order"; empty when no field did). Where set, it is used in
  // place of exceptionDisplay. Without either, the error goes to standard
  // error as "error: FIELD: MESSAGE".
  std::function<void(const std::string& field, const std::string& message)> errorDisplay;
  // Ends the message loop.
  std::function<void()> terminator;
  // Show the program's help, and its About box.
  std::function<void(const HelpDocument& document)> helpDisplay;
  std::function<void(const std::string& caption, const std::string& text)> aboutDisplay;
  // Puts text on the clipboard; without it, Copy does nothing.
  std::function<void(const std::string& text)> clipboardWriter;

  void showException(const std::exception& e);
  void terminate();
  bool terminated() const { return terminated_; }

  // Runs an event handler the way the message loop does: an exception it
  // throws is shown and the program goes on.
  void handle(const std::function<void()>& handler);

  // A long command says now and then how far it is, from 0 to 1, and what
  // it is doing ("Order 19"). The realisation shows it and keeps the windows
  // painted, without letting another command start. busy() is true while a
  // command's BusyScope lasts.
  std::function<void(double fraction, const std::string& caption)> progressDisplay;
  std::function<void(bool busy)> busyChanged;
  void progress(double fraction, const std::string& caption = {});
  bool busy() const { return busyDepth_ > 0; }

 private:
  friend class BusyScope;
  bool terminated_ = false;
  int busyDepth_ = 0;
};

// Marks a long command from its start to its end (also when it throws).
class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

Application& application();

}  // namespace platform
