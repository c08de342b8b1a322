#pragma once
#include <string>

#include "catalogue/mapcode.h"

// Appends one formatted line to the Messages window. A text longer than the
// 255 characters of a usual line is kept whole.
void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// One generation listing line: catalogue index, number within the order, the
// code's bits and its octal value. Kept packed in the log and written out as
// "%4d %4d %s (%lloo)" when shown.
void logMapLine(int index, int number, MapCode code);
std::string mapLineText(int index, int number, MapCode code);
