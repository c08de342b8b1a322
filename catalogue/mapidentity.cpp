#include "catalogue/mapidentity.h"

#include <cstdio>

#include "catalogue/catalogue.h"

std::string mapIdentity(int index) {
  char text[48];
  const int length = std::snprintf(text, sizeof text, "#%d (n=%d #%d)", index, orderOfIndex(index),
                                   numberInOrder(index));
  return std::string(text, static_cast<std::size_t>(length));
}
