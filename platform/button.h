/*
 * A button whose caption is fixed at construction; click() runs onClick before it returns, and
 * does nothing when none is set.
 */
#pragma once
#include "platform/control.h"

namespace platform {

class Button : public Control {
 public:
  Button(std::string name, std::string caption, Bounds bounds)
      : Control(std::move(name), bounds), caption_(std::move(caption)) {}

  const std::string& caption() const { return caption_; }
  std::function<void()> onClick;
  void click() {
    if (onClick) onClick();
  }

 private:
  std::string caption_;
};

}  // namespace platform
