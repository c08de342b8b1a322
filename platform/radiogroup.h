#pragma once
#include <functional>
#include <vector>

#include "platform/control.h"

namespace platform {

// A framed group of radio buttons; the choice is read as the item's index.
class RadioGroup : public Control {
 public:
  RadioGroup(std::string name, std::string caption, std::vector<std::string> items,
             int itemIndex, Bounds bounds)
      : Control(std::move(name), bounds),
        caption_(std::move(caption)),
        items_(std::move(items)),
        itemIndex_(itemIndex) {}

  const std::string& caption() const { return caption_; }
  const std::vector<std::string>& items() const { return items_; }
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index) {
    itemIndex_ = index;
    notify();
  }
  void chosen(int index) { itemIndex_ = index; }
  // An item chosen by the user: the choice changes, then the event runs.
  void click(int index) {
    chosen(index);
    if (onClick) onClick();
  }
  std::function<void()> onClick;

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int itemIndex_;
};

}  // namespace platform
