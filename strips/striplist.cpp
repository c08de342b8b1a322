#include "strips/striplist.h"

#include <cstdio>

#include "catalogue/catalogue.h"
#include "catalogue/mapidentity.h"
#include "forms/messagelog.h"

void stripItemsText(const std::uint8_t* items, int count, char* text, int size) {
  if (size <= 0) return;
  text[0] = '\0';
  int used = 0;
  for (int i = 0; i < count; ++i) {
    char item[8];
    const int length = std::snprintf(item, sizeof item, "%2d", items[i]);
    if (used + length >= size) break;
    for (int c = 0; c < length; ++c) text[used + c] = item[c];
    used += length;
    text[used] = '\0';
  }
}

void listStrip(int index, int n, const StripFaces& s) {
  const int walkLength = 3 * n - 6;
  char text[256];
  logLine("%s: %llo", mapIdentity(index).c_str(), static_cast<unsigned long long>(mapTable[index]));
  stripItemsText(s.walk.tt, walkLength, text, sizeof text);
  logLine("TT:\t%s", text);
  stripItemsText(s.walk.faces, walkLength, text, sizeof text);
  logLine("Faces:\t%s", text);
  stripItemsText(s.strip, n, text, sizeof text);
  logLine("Strip:\t\t%s", text);
  stripItemsText(s.upperFaces, n, text, sizeof text);
  logLine("Upper faces:\t%s", text);
  stripItemsText(s.lowerFaces, n, text, sizeof text);
  logLine("Lower faces:\t%s", text);
}
