#pragma once
#include <cstring>
#include <vector>

#include "strips/stripfaces.h"

// A code written as its bits, high first, and the order that length gives.
inline MapCode codeOf(const char* bits) {
  MapCode code = 0;
  for (const char* c = bits; *c != '\0'; ++c) code = (code << 1) | (*c == '1' ? 1 : 0);
  return code;
}
inline int orderOfBits(const char* bits) { return static_cast<int>(std::strlen(bits)) / 3 + 2; }

inline std::vector<int> itemsOf(const std::uint8_t* items, int count) {
  return {items, items + count};
}

// A strip given by its values and faces, for the stages after the build.
inline StripFaces stripOf(const std::vector<int>& strip, const std::vector<int>& upper,
                          const std::vector<int>& lower) {
  StripFaces s{};
  for (std::size_t i = 0; i < strip.size(); ++i) {
    s.strip[i] = static_cast<std::uint8_t>(strip[i]);
    s.upperFaces[i] = static_cast<std::uint8_t>(upper[i]);
    s.lowerFaces[i] = static_cast<std::uint8_t>(lower[i]);
  }
  return s;
}
