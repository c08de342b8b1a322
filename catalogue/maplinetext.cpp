#include "catalogue/maplinetext.h"

#include <array>
#include <bit>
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

// Two octal digits for every six bits.
const std::array<std::array<char, 2>, 64> octalPairs = [] {
  std::array<std::array<char, 2>, 64> table{};
  for (int v = 0; v < 64; ++v)
    table[v] = {static_cast<char>('0' + (v >> 3)), static_cast<char>('0' + (v & 7))};
  return table;
}();

char* putOctal(char* out, MapCode code) {
  const int digits = code == 0 ? 1 : (std::bit_width(code) + 2) / 3;
  int d = digits;
  if (d % 2 != 0) {
    --d;
    *out++ = static_cast<char>('0' + ((code >> (3 * d)) & 7));
  }
  for (; d > 0; d -= 2) {
    std::memcpy(out, octalPairs[(code >> (3 * d - 6)) & 63].data(), 2);
    out += 2;
  }
  return out;
}

char* putPadded(char* out, const char* digits, int length) {
  for (int pad = length; pad < 4; ++pad) *out++ = ' ';
  for (int i = 0; i < length; ++i) *out++ = digits[i];
  return out;
}

// The tail shared by both ways of writing a line: " BITS (OCTALo)".
std::size_t finishLine(char* out, char* p, MapCode code, int top) {
  *p++ = ' ';
  p = putBits(p, code, top);
  *p++ = ' ';
  *p++ = '(';
  p = putOctal(p, code);
  *p++ = 'o';
  *p++ = ')';
  return static_cast<std::size_t>(p - out);
}

}  // namespace

std::size_t formatMapLine(char* out, int index, int number, MapCode code, int top) {
  char* p = putNumber(out, index);
  *p++ = ' ';
  p = putNumber(p, number);
  return finishLine(out, p, code, top);
}

void MapLineFormatter::Counter::set(int v) {
  if (v == value) return;
  if (v == value + 1 && value >= 0) {
    int i = length - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      std::memmove(digits + 1, digits, static_cast<std::size_t>(length));
      digits[0] = '1';
      ++length;
    }
  } else {
    length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
  }
  value = v;
}

std::size_t MapLineFormatter::format(char* out, int index, int number, MapCode code, int top) {
  index_.set(index);
  number_.set(number);
  char* p = putPadded(out, index_.digits, index_.length);
  *p++ = ' ';
  p = putPadded(p, number_.digits, number_.length);
  return finishLine(out, p, code, top);
}
