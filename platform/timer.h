#pragma once
#include "platform/control.h"

namespace platform {

// Ticks every `interval` milliseconds while enabled, on the one thread the
// windows run on, between events: a tick never interrupts a command. It
// shows nothing; the realisation keeps a toolkit timer in step with it.
class Timer : public Control {
 public:
  Timer(std::string name, int interval) : Control(std::move(name), {}), interval_(interval) {}

  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    notify();
  }

  std::function<void()> onTimer;
  void tick() {
    if (onTimer) onTimer();
  }

 private:
  int interval_;
  bool enabled_ = false;
};

}  // namespace platform
