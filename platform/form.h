#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/font.h"
#include "platform/paintbox.h"
#include "platform/popupmenu.h"

namespace platform {

// Windows are given by their outer frame; the client area is what is left
// inside a frame of this size.
constexpr int frameWidth = 16;
constexpr int frameHeight = 38;

// A top-level window. Bounds are the screen position of its top-left corner
// and its outer size. The realisation subscribes to `viewChanged` for caption
// and visibility.
class Form {
 public:
  Form(std::string name, std::string caption, Bounds bounds)
      : name_(std::move(name)), caption_(std::move(caption)), bounds_(bounds) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  const Bounds& bounds() const { return bounds_; }
  int clientWidth() const { return bounds_.width - frameWidth; }
  int clientHeight() const { return bounds_.height - frameHeight; }
  Font font;

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) {
    caption_ = std::move(caption);
    notify();
  }

  bool visible() const { return visible_; }
  // Makes the window visible and brings it to the front.
  void show() {
    visible_ = true;
    ++raiseCount_;
    notify();
  }
  void hide() {
    visible_ = false;
    notify();
  }
  // How often show() has asked to bring the window to the front.
  int raiseCount() const { return raiseCount_; }

  // Controls in tab order; they belong to the derived form.
  const std::vector<Control*>& controls() const { return controls_; }
  PopupMenu* popupMenu() const { return popupMenu_; }

  std::function<void()> onActivate;
  std::function<void(char& key)> onKeyPress;
  std::function<void(int& key, ShiftState shift)> onKeyDown;

  void activate() {
    if (onActivate) onActivate();
  }
  void keyPress(char key) {
    if (onKeyPress) onKeyPress(key);
  }
  void keyDown(int key, ShiftState shift) {
    if (onKeyDown) onKeyDown(key, shift);
  }

  std::function<void()> viewChanged;

 protected:
  void addControl(Control& control) { controls_.push_back(&control); }
  void setPopupMenu(PopupMenu& menu) { popupMenu_ = &menu; }

 private:
  void notify() {
    if (viewChanged) viewChanged();
  }

  std::string name_;
  std::string caption_;
  Bounds bounds_;
  bool visible_ = false;
  int raiseCount_ = 0;
  std::vector<Control*> controls_;
  PopupMenu* popupMenu_ = nullptr;
};

}  // namespace platform
