#pragma once
#include <cstdint>

namespace platform {

// Colours are kept as 0x00BBGGRR, the layout the drawing code compares against.
using Color = std::uint32_t;

constexpr Color clBlack = 0x000000;
constexpr Color clWhite = 0xFFFFFF;
constexpr Color clRed = 0x0000FF;
constexpr Color clGreen = 0x008000;
constexpr Color clBlue = 0xFF0000;
constexpr Color clSilver = 0xC0C0C0;
// Marks a line drawn where something was already drawn: a walk passing a
// segment again, a strip edge over the band beneath it.
constexpr Color clLightBlue = 0xFFAAAA;
// What a pixel read outside the drawing surface gives: no real colour has its top byte set.
constexpr Color clInvalid = 0xFFFFFFFF;

constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Color rgb(int r, int g, int b) {
  return static_cast<Color>(r & 0xFF) | (static_cast<Color>(g & 0xFF) << 8) |
         (static_cast<Color>(b & 0xFF) << 16);
}

}  // namespace platform
