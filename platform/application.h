#pragma once
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

// The application object: its title, the end of the message loop, and the
// display that shows an exception escaping an event handler.
class Application {
 public:
  std::string title;

  // Shows an exception's message; the realisation puts it in an error box.
  std::function<void(const std::string& message)> exceptionDisplay;
  // Ends the message loop.
  std::function<void()> terminator;

  void showException(const std::exception& e);
  void terminate();
  bool terminated() const { return terminated_; }

  // Runs an event handler the way the message loop does: an exception it
  // throws is shown and the program goes on.
  void handle(const std::function<void()>& handler);

 private:
  bool terminated_ = false;
};

Application& application();

}  // namespace platform
