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
