#pragma once
#include <string_view>

namespace platform {

// Virtual-key codes of key-down events, and the characters of key-press
// events, for the keys the program and its replay tool name.
constexpr int vkBack = 0x08;
constexpr int vkReturn = 0x0D;
constexpr int vkEscape = 0x1B;
constexpr int vkPrior = 0x21;  // Page Up
constexpr int vkNext = 0x22;   // Page Down
constexpr int vkEnd = 0x23;
constexpr int vkHome = 0x24;
constexpr int vkF1 = 0x70;

constexpr char chBackspace = 8;
constexpr char chEnter = 13;
constexpr char chEscape = 27;

// A key by the name a script gives it: its key-down code and the character
// its key-press carries (0 when it carries none).
struct NamedKey {
  std::string_view name;
  int virtualKey;
  char character;
};

constexpr NamedKey namedKeys[] = {
    {"Backspace", vkBack, chBackspace},
    {"Enter", vkReturn, chEnter},
    {"PageUp", vkPrior, 0},
    {"PageDown", vkNext, 0},
    {"F1", vkF1, 0},
    {"Escape", vkEscape, chEscape},
    {"Home", vkHome, 0},
    {"End", vkEnd, 0},
};

}  // namespace platform
