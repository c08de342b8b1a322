#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "strips/stripfaces.h"

// The strip of the order-n map at catalogue index `index` as the Messages
// window lists it: a header with its identity and code, then the lines TT,
// Faces, Strip, Upper faces and Lower faces.
std::vector<std::string> stripListLines(const Catalogue& catalogue, int index, int n,
                                        const StripFaces& s);

// The items as one text, each two characters wide with no separator, so that
// columns line up for values below 10 and 10 to 21 run together. `text` has
// room for `size` characters, terminator included; items that do not fit are
// left out.
void stripItemsText(const std::uint8_t* items, int count, char* text, int size);
