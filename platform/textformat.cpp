/*
 * Formats printf-style text into a string, first in a buffer on the stack and, when that is too
 * short, straight into a string of the length just measured.
 */
#include "platform/textformat.h"

#include <cstdio>

namespace platform {

std::string formatTextV(const char* format, va_list args) {
  char line[256];
  // The first vsnprintf uses args up, so the second pass needs a copy taken before it.
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(line, sizeof line, format, args);
  std::string text;
  if (length < 0) {
    // Nothing sensible to show for a format the library refuses.
  } else if (length < static_cast<int>(sizeof line)) {
    // Up to 255 characters fit beside the terminating null; 256 take the branch below.
    text.assign(line, static_cast<std::size_t>(length));
  } else {
    // The extra place is for the null vsnprintf writes; the last resize drops it.
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(again);
  return text;
}

std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatTextV(format, args);
  va_end(args);
  return text;
}

}  // namespace platform
