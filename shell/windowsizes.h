#pragma once
#include "platform/control.h"
#include "platform/font.h"

// Windows are sized by their outer frame; the client area is what is left
// inside a frame of this size.
constexpr int frameWidth = 16;
constexpr int frameHeight = 38;

inline platform::Bounds clientArea(const platform::Bounds& outer) {
  return {0, 0, outer.width - frameWidth, outer.height - frameHeight};
}

inline platform::Font windowFont() {
  platform::Font font;
  font.name = "MS Sans Serif";
  font.height = 11;
  return font;
}
