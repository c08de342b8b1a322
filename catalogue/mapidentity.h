#pragma once
#include <string>

// A catalogued map as captions and the log name it: "#INDEX (n=ORDER #NUMBER)",
// its catalogue index, its order and its number within the order.
std::string mapIdentity(int index);
