/*
 * Converts between int and decimal text; strToInt accepts a text only when from_chars consumes all
 * of it, so blanks and trailing characters throw.
 */
#include "platform/convert.h"

#include <charconv>
#include <string_view>

#include "platform/echotext.h"

namespace platform {

int strToInt(const std::string& text) {
  std::string_view s = text;
  // from_chars reads a minus sign but not a plus sign.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    // Otherwise "+-5" would pass as -5; emptied, it fails below.
    if (!s.empty() && s.front() == '-') s = {};
  }
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
    throw EConvertError("'" + echoText(text) + "' is not a valid integer value");
  }
  return value;
}

std::string intToStr(int value) { return std::to_string(value); }

}  // namespace platform
