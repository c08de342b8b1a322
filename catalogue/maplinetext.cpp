#include "catalogue/maplinetext.h"

#include <array>
#include <charconv>
#include <cstring>

namespace {

// Eight bits as eight '0'/'1' characters, high bit first.
const std::array<std::array<char, 8>, 256> byteDigits = [] {
  std::array<std::array<char, 8>, 256> table{};
  for (int b = 0; b < 256; ++b) {
    for (int i = 0; i < 8; ++i) table[b][i] = ((b >> (7 - i)) & 1) != 0 ? '1' : '0';
  }
  return table;
}();

// A number right-aligned in at least four columns, as "%4d" writes it.
char* putNumber(char* out, int value) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  const std::size_t length = static_cast<std::size_t>(end - digits);
  for (std::size_t pad = length; pad < 4; ++pad) *out++ = ' ';
  std::memcpy(out, digits, length);
  return out + length;
}

char* putBits(char* out, MapCode code, int top) {
  int k = top;
  // Leading bits up to a byte boundary, then whole bytes.
  for (; k >= 0 && (k + 1) % 8 != 0; --k) *out++ = ((code >> k) & 1) != 0 ? '1' : '0';
  for (; k >= 7; k -= 8) {
    std::memcpy(out, byteDigits[(code >> (k - 7)) & 0xFF].data(), 8);
    out += 8;
  }
  return out;
}

}  // namespace

std::size_t formatMapLine(char* out, int index, int number, MapCode code, int top) {
  char* p = putNumber(out, index);
  *p++ = ' ';
  p = putNumber(p, number);
  *p++ = ' ';
  p = putBits(p, code, top);
  *p++ = ' ';
  *p++ = '(';
  p = std::to_chars(p, out + mapLineCapacity, code, 8).ptr;
  *p++ = 'o';
  *p++ = ')';
  return static_cast<std::size_t>(p - out);
}
