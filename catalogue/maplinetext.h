#pragma once
#include <cstddef>

#include "catalogue/mapcode.h"

// The longest listing line: two numbers, 57 bits, 19 octal digits and the
// punctuation, with room to spare.
constexpr std::size_t mapLineCapacity = 128;

// Writes one listing line, the same text as "%4d %4d %s (%lloo)" with the
// code's bits top..0, into out (at least mapLineCapacity bytes) without a
// terminating zero, and returns its length. Millions of these are written in
// one Generate, so it avoids the general formatter.
std::size_t formatMapLine(char* out, int index, int number, MapCode code, int top);

// The same lines for a listing, where index and number mostly go up by one
// from line to line: it keeps their digits and counts them up in place.
class MapLineFormatter {
 public:
  std::size_t format(char* out, int index, int number, MapCode code, int top);

 private:
  struct Counter {
    char digits[16];
    int length = 0;
    long long value = -2;

    void set(int v);
  };
  Counter index_;
  Counter number_;
};
