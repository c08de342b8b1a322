#pragma once
#include "platform/control.h"

namespace platform {

// A labelled edit field: the label stands above the box.
class Edit : public Control {
 public:
  Edit(std::string name, std::string label, std::string text, Bounds bounds)
      : Control(std::move(name), bounds), label_(std::move(label)), text_(std::move(text)) {}

  const std::string& label() const { return label_; }
  const std::string& text() const { return text_; }
  // The program writes a value: the view follows.
  void setText(std::string text) {
    text_ = std::move(text);
    notify();
  }
  // The user typed: the view already shows it.
  void typed(std::string text) { text_ = std::move(text); }

  // Focus left the field.
  std::function<void()> onExit;
  void exit() {
    if (onExit) onExit();
  }

 private:
  std::string label_;
  std::string text_;
};

}  // namespace platform
