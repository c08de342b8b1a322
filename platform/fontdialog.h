#pragma once
#include <functional>
#include <string>

#include "platform/font.h"

namespace platform {

// A font selection dialog. The realisation supplies `runner`, which shows the
// dialog starting from the current font and returns true with the chosen one.
class FontDialog {
 public:
  FontDialog(std::string name, Font initial) : font(std::move(initial)), name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  Font font;
  std::function<bool(Font&)> runner;

  bool execute() {
    if (!runner) return false;
    Font chosen = font;
    if (!runner(chosen)) return false;
    font = chosen;
    return true;
  }

 private:
  std::string name_;
};

}  // namespace platform
