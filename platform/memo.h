#pragma once
#include "platform/control.h"
#include "platform/font.h"
#include "platform/linestore.h"

namespace platform {

// A multi-line text box that the program only ever appends to.
class Memo : public Control {
 public:
  Memo(std::string name, Bounds bounds) : Control(std::move(name), bounds) {
    font.name = "Courier New";
  }

  Font font;
  LineStore lines;

  void add(std::string_view text) {
    lines.add(text);
    notify();
  }
  void addPacked(const PackedLine& line) {
    lines.addPacked(line);
    notify();
  }
};

}  // namespace platform
