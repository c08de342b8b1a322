#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// The error of a text that is not an integer, and the field that held the
// text when one did ("Last order"), which the error box names.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& message, std::string field = {})
      : std::runtime_error(message), field_(std::move(field)) {}
  const std::string& field() const { return field_; }

 private:
  std::string field_;
};

// Decimal digits with an optional sign, within 32 bits; anything else throws
// EConvertError with the message "'TEXT' is not a valid integer value".
int strToInt(const std::string& text);

std::string intToStr(int value);

}  // namespace platform
