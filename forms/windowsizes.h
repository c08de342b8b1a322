#pragma once
#include "platform/control.h"
#include "platform/font.h"
#include "platform/form.h"

// A control that fills a window's client area.
inline platform::Bounds clientArea(const platform::Bounds& outer) {
  return {0, 0, outer.width - platform::frameWidth, outer.height - platform::frameHeight};
}

inline platform::Font windowFont() {
  platform::Font font;
  font.name = "MS Sans Serif";
  font.height = 11;
  return font;
}
