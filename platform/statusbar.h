#pragma once
#include <string>

#include "platform/control.h"

namespace platform {

// A line along the bottom of a window: what the window shows, and what the
// last command came to. The realisation shows both and follows changes.
class StatusBar : public Control {
 public:
  explicit StatusBar(std::string name) : Control(std::move(name), {}) {}

  const std::string& view() const { return view_; }
  const std::string& outcome() const { return outcome_; }
  void setView(std::string text) {
    view_ = std::move(text);
    notify();
  }
  void setOutcome(std::string text) {
    outcome_ = std::move(text);
    notify();
  }

 private:
  std::string view_;
  std::string outcome_;
};

}  // namespace platform
