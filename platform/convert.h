#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// The error of a text that is not an integer.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decimal digits with an optional sign, within 32 bits; anything else throws
// EConvertError with the message "'TEXT' is not a valid integer value".
int strToInt(const std::string& text);

std::string intToStr(int value);

}  // namespace platform
