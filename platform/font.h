#pragma once
#include <string>

#include "platform/color.h"

namespace platform {

// A font as the program describes it. Height is the character height in pixels;
// size is the same in points on a 96 dpi screen.
struct Font {
  std::string name = "MS Sans Serif";
  Color color = clBlack;
  int height = 11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  int size() const { return (height * 72 + 48) / 96; }
  void setSize(int points) { height = (points * 96 + 36) / 72; }

  bool operator==(const Font&) const = default;
};

}  // namespace platform
