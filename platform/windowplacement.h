#pragma once
#include "platform/control.h"

namespace platform {

// The places of the program's three windows: position and outer size.
struct WindowPlacement {
  Bounds main;
  Bounds messages;
  Bounds parameters;
};

// Where the windows go on a screen area (the screen less its panels). When
// the designed places all lie inside the area they are kept. Otherwise the
// side windows stack at the right edge of the area, Parameters at its
// designed size below and Messages above it, as wide as the room the main
// window leaves (at least as wide as Parameters), and the main window takes
// the rest, at its designed place where that still fits. A window never
// grows past its designed size.
WindowPlacement placeWindows(const WindowPlacement& designed, const Bounds& area);

}  // namespace platform
