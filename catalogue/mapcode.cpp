/*
 * Reverses and prints a code's bits and derives its order from them.
 */
#include "catalogue/mapcode.h"

#include "platform/bitcount.h"

MapCode reverseBits(MapCode value, int count) {
  MapCode result = 0;
  MapCode mask = 1;
  for (int j = 0; j <= count; ++j) {
    result <<= 1;
    if ((value & mask) != 0) result |= 1;
    mask <<= 1;
  }
  return result;
}

const char* binaryText(MapCode value, int top) {
  static char text[256];
  if (top > 254) top = 254;
  for (int k = top; k >= 0; --k) text[top - k] = ((value >> k) & 1) != 0 ? '1' : '0';
  text[top < 0 ? 0 : top + 1] = '\0';
  return text;
}

// Inverts the 2n-6 ones of order n: octal 44 has two, giving (2 + 6) / 2 = 4.
int orderOfCode(MapCode code) { return (platform::bitCount(code) + 6) / 2; }
