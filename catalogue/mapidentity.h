#pragma once
#include <string>

#include "catalogue/catalogue.h"

// A code in octal, as captions and lists write it: "44".
std::string octalCode(MapCode code);

// A catalogued map as captions and the log name it: "#INDEX (n=ORDER #NUMBER)",
// its catalogue index, its order and its number within the order.
std::string mapIdentity(const Catalogue& catalogue, int index);

// The same followed by its code in octal: "#2 (n=4 #1): 44".
std::string mapIdentityAndCode(const Catalogue& catalogue, int index);
