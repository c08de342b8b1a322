#pragma once
#include <cstdint>
#include <string_view>

// Appends one formatted line to the Messages window. A text longer than the
// 255 characters of a usual line is kept whole.
void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends a line already made, as it is.
void logText(std::string_view line);

// One generation listing line: catalogue index, number within the order and
// the map's code. Kept packed in the log; the shell installs how it reads.
void logMapLine(int index, int number, std::uint64_t code);
