#pragma once
#include <cstddef>
#include <string>

#include "catalogue/mapcode.h"

// The room a listing line needs: two numbers, up to 64 bits, 22 octal digits
// and the punctuation. The formatter writes whole words and may write past the
// line's end within this room.
constexpr std::size_t mapLineCapacity = 128;

// Writes one listing line, the same text as "%4d %4d %s (%lloo)" with the
// code's bits top..0, into out (at least mapLineCapacity bytes) without a
// terminating zero, and returns its length. Millions of these are written in
// one Generate, so it avoids the general formatter.
std::size_t formatMapLine(char* out, int index, int number, MapCode code, int top);

// The code's bits top..0 as '0'/'1' characters and its octal digits as
// "%llo" writes them, each returning where its text ends. Both write whole
// words and may write up to 64 bytes from out: what follows overwrites them.
char* putCodeBits(char* out, MapCode code, int top);
char* putCodeOctal(char* out, MapCode code);

// One listing line as text, with as many bits as the code's order has.
std::string mapLineText(int index, int number, MapCode code);

// The same lines for a listing, where index and number mostly go up by one
// from line to line: it keeps their digits and counts them up in place.
class MapLineFormatter {
 public:
  std::size_t format(char* out, int index, int number, MapCode code, int top);

  // Whether the bits and octal digits are made with the processor's byte-wise
  // vector instructions: set where it has them; a test clears it to try the
  // plain way as well.
  static bool useVectors;

 private:
  // A number as "%4d" writes it and the space after it, kept as 16
  // characters in one word so a line copies it without reading back bytes
  // just changed.
  struct Counter {
    unsigned __int128 text = 0;
    int width = 0;  // of the padded number and its space
    int first = 0;  // where its digits start
    long long value = -2;

    unsigned __int128 lastUnit = 0;  // one in the last digit
    int lastDigit = 0;

    // The text of v, which becomes the counter's value. Counting up by one
    // mostly changes the last digit only.
    unsigned __int128 set(int v) {
      if (v == value + 1 && lastDigit != 9 && value >= 0) {
        value = v;
        ++lastDigit;
        text += lastUnit;
        return text;
      }
      return v == value ? text : carry(v);
    }
    unsigned __int128 carry(int v);
    void rebuild(int v);
  };

  Counter index_;
  Counter number_;
};
