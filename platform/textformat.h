#pragma once
#include <cstdarg>
#include <string>

namespace platform {

// printf-style formatting into a string of any length: the lines the core
// hands to whoever shows them.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatTextV(const char* format, va_list args);

}  // namespace platform
