#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
  std::string name;
  std::string caption;
  std::function<void()> onClick;
  // A key that chooses the item while its window is active, written as
  // "Ctrl+S"; empty for none.
  std::string shortcut;
};

class PopupMenu {
 public:
  explicit PopupMenu(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  std::vector<MenuItem> items;

  // Chooses the item with this name or caption; false when there is none.
  bool choose(const std::string& nameOrCaption) {
    for (auto& item : items) {
      if (item.name == nameOrCaption || item.caption == nameOrCaption) {
        if (item.onClick) item.onClick();
        return true;
      }
    }
    return false;
  }

 private:
  std::string name_;
};

}  // namespace platform
