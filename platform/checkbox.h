#pragma once
#include <functional>

#include "platform/control.h"

namespace platform {

class CheckBox : public Control {
 public:
  CheckBox(std::string name, std::string caption, bool checked, Bounds bounds)
      : Control(std::move(name), bounds), caption_(std::move(caption)), checked_(checked) {}

  const std::string& caption() const { return caption_; }
  bool checked() const { return checked_; }
  void setChecked(bool checked) {
    checked_ = checked;
    notify();
  }
  void toggled(bool checked) { checked_ = checked; }
  // A click by the user: the box changes, then the event runs.
  void click() {
    toggled(!checked_);
    if (onClick) onClick();
  }
  std::function<void()> onClick;

 private:
  std::string caption_;
  bool checked_;
};

}  // namespace platform
