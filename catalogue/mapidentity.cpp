/*
 * Formats a catalogue index and a code as short texts, the longest joined from the other two.
 */
#include "catalogue/mapidentity.h"

#include <cstdio>

std::string mapIdentity(const Catalogue& catalogue, int index) {
  char text[48];
  const int length = std::snprintf(text, sizeof text, "#%d (n=%d #%d)", index,
                                   catalogue.orderOfIndex(index), catalogue.numberInOrder(index));
  return std::string(text, static_cast<std::size_t>(length));
}

std::string octalCode(MapCode code) {
  // A 64-bit code needs at most 22 octal digits and the null, so length never exceeds the buffer.
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%llo", static_cast<unsigned long long>(code));
  return std::string(text, static_cast<std::size_t>(length));
}

std::string mapIdentityAndCode(const Catalogue& catalogue, int index) {
  return mapIdentity(catalogue, index) + ": " + octalCode(catalogue.mapTable[index]);
}
