#pragma once
#include <functional>
#include <string>

namespace platform {

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Base of every neutral control: it holds its own values, and a realisation that
// shows it subscribes to `viewChanged` to hear of changes the program makes.
class Control {
 public:
  Control(std::string name, Bounds bounds) : name_(std::move(name)), bounds_(bounds) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  const Bounds& bounds() const { return bounds_; }

  // One line that says what the control is for, shown when the mouse rests on it.
  std::string hint;

  std::function<void()> viewChanged;

 protected:
  void notify() {
    if (viewChanged) viewChanged();
  }

 private:
  std::string name_;
  Bounds bounds_;
};

}  // namespace platform
