/*
 * Formats a map's walk and strip arrays as labelled lines of text, each built in a bounded buffer
 * and then copied into a string.
 */
#include "strips/striplist.h"

#include <cstdio>

#include "catalogue/mapidentity.h"

void stripItemsText(const std::uint8_t* items, int count, char* text, int size) {
  if (size <= 0) return;
  text[0] = '\0';
  int used = 0;
  for (int i = 0; i < count; ++i) {
    char item[8];
    const int length = std::snprintf(item, sizeof item, "%2d", items[i]);
    // Equality also stops, since the terminator needs a place: size 5 holds two items of two
    // characters. No later item is tried.
    if (used + length >= size) break;
    for (int c = 0; c < length; ++c) text[used + c] = item[c];
    used += length;
    text[used] = '\0';
  }
}

std::vector<std::string> stripListLines(const Catalogue& catalogue, int index, int n,
                                        const StripFaces& s) {
  const int walkLength = codeBits(n);
  char text[256];
  // The lines share one buffer, so each is copied into its own string before the next overwrites
  // it.
  const auto line = [&](const char* label, const std::uint8_t* items, int count) {
    stripItemsText(items, count, text, sizeof text);
    return std::string(label) + text;
  };
  return {mapIdentityAndCode(catalogue, index),       line("TT:\t", s.walk.tt, walkLength),
          line("Faces:\t", s.walk.faces, walkLength), line("Strip:\t\t", s.strip, n),
          line("Upper faces:\t", s.upperFaces, n),    line("Lower faces:\t", s.lowerFaces, n)};
}
