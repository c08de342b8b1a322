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

// A number right-aligned in at least `columns` columns, as "%*d" writes it,
// and a space after it, kept as 16 characters in one word (the first in the
// lowest byte) so a line copies it without reading back bytes just changed.
// Counting up by one mostly changes the last digit only: millions of lines
// and records number their maps this way.
class CountedText {
 public:
  explicit CountedText(int columns) : columns_(columns) {}

  // The text of v, which becomes the counter's value.
  unsigned __int128 set(int v) {
    if (v == value_ + 1 && lastDigit_ != 9 && value_ >= 0) {
      value_ = v;
      ++lastDigit_;
      text_ += lastUnit_;
      return text_;
    }
    return v == value_ ? text_ : carry(v);
  }
  // The padded number and its space.
  int width() const { return width_; }

 private:
  unsigned __int128 carry(int v);
  void rebuild(int v);

  int columns_;
  unsigned __int128 text_ = 0;
  int width_ = 0;
  int first_ = 0;  // where its digits start
  long long value_ = -2;
  unsigned __int128 lastUnit_ = 0;  // one in the last digit
  int lastDigit_ = 0;
};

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
  CountedText index_{4};
  CountedText number_{4};
};
