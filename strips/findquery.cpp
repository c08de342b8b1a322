#include "strips/findquery.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "catalogue/canonicalcode.h"
#include "catalogue/maplocation.h"

namespace {

using Form = FindQuery::Form;

std::string trimmed(const std::string& text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

bool allOf(const std::string& text, const char* digits) {
  return !text.empty() && text.find_first_not_of(digits) == std::string::npos;
}

// A whole number of decimal digits only; false when it does not fit.
bool readNumber(const std::string& text, long long& value) {
  if (!allOf(text, "0123456789")) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Splits at blanks and at the separators people put between face numbers.
std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> result;
  std::string current;
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) != 0 || c == ',' || c == ';' || c == '/') {
      if (!current.empty()) result.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) result.push_back(current);
  return result;
}

std::string tooManyBits() {
  return "the code has more bits than a code of order " + std::to_string(maxOrder);
}

FindQuery failed(FindQuery query, std::string problem) {
  query.form = Form::none;
  query.problem = std::move(problem);
  return query;
}

FindQuery octalCode(FindQuery query, const std::string& digits) {
  MapCode value = 0;
  for (const char c : digits) {
    if (value > std::numeric_limits<MapCode>::max() >> 3) {
      return failed(query, tooManyBits());
    }
    value = value << 3 | static_cast<MapCode>(c - '0');
  }
  query.form = Form::code;
  query.code = value;
  return query;
}

FindQuery bitsCode(FindQuery query, const std::string& digits) {
  if (digits.size() > maxCodeBits) return failed(query, tooManyBits());
  MapCode value = 0;
  for (const char c : digits) value = value << 1 | (c == '1' ? 1 : 0);
  query.form = Form::code;
  query.code = value;
  query.bits = static_cast<int>(digits.size());
  return query;
}

FindQuery stripDigits(FindQuery query, const std::string& digits, const std::vector<int>& faces) {
  std::string problem;
  query.strips = stripTextsOf(digits, faces, problem);
  if (query.strips.empty()) return failed(query, problem);
  query.form = Form::strip;
  return query;
}

// The face numbers after strip digits, or false when one is no number. Two
// runs of as many digits as the strip has triangles are single-digit faces
// written without blanks.
bool faceNumbers(const std::vector<std::string>& words, std::size_t triangles,
                 std::vector<int>& faces) {
  std::vector<std::string> numbers = words;
  if (words.size() == 2 && words[0].size() == triangles && words[1].size() == triangles &&
      allOf(words[0] + words[1], "0123456789")) {
    numbers.clear();
    for (const std::string& word : words) {
      for (const char c : word) numbers.emplace_back(1, c);
    }
  }
  for (const std::string& word : numbers) {
    long long face = 0;
    if (!readNumber(word, face) || face < 1 || face > 999) return false;
    faces.push_back(static_cast<int>(face));
  }
  return true;
}

bool codeShaped(const std::string& digits) {
  const int ones = static_cast<int>(std::count(digits.begin(), digits.end(), '1'));
  return orderOfCodeShape(static_cast<int>(digits.size()), ones) != 0;
}

bool codeWalk(const std::string& digits) {
  if (!codeShaped(digits)) return false;
  MapCode value = 0;
  for (const char c : digits) value = value << 1 | (c == '1' ? 1 : 0);
  return isMapWalk(value, (static_cast<int>(digits.size()) + 6) / 3);
}

bool stripShaped(const std::string& digits) {
  return (digits.size() >= firstOrder && digits.size() <= maxOrder) || isWholeStrip(digits);
}

// Zeros and ones with no letter to say how to read them.
FindQuery zerosAndOnes(FindQuery query, const std::string& digits) {
  if (codeWalk(digits)) {
    query = bitsCode(query, digits);
    query.couldBeStrip = stripShaped(digits);
    return query;
  }
  if (stripShaped(digits)) return stripDigits(query, digits, {});
  if (codeShaped(digits)) return bitsCode(query, digits);
  if (digits.size() <= 2) return octalCode(query, digits);
  return failed(query, std::to_string(digits.size()) +
                           " digits are neither a code's bits (3n-6 of them with n zeros) nor a "
                           "strip's (" +
                           std::to_string(firstOrder) + " to " + std::to_string(maxOrder) +
                           ", or three times as many for a whole strip)");
}

FindQuery numbered(FindQuery query, const std::string& text) {
  if (text[0] == '#') {
    if (!readNumber(trimmed(text.substr(1)), query.index)) {
      return failed(query, "a catalogue index is # and a number, as in #12");
    }
    query.form = Form::index;
    return query;
  }
  const std::size_t slash = text.find('/');
  long long order = 0;
  if (!readNumber(trimmed(text.substr(0, slash)), order) ||
      !readNumber(trimmed(text.substr(slash + 1)), query.number)) {
    return failed(query, "an order and a number are written as in 9/8");
  }
  query.order = static_cast<int>(std::min<long long>(order, 1000));
  query.form = Form::orderNumber;
  return query;
}

}  // namespace

FindQuery parseFindQuery(const std::string& given) {
  FindQuery query;
  query.text = trimmed(given);
  const std::string& text = query.text;
  if (text.empty()) return failed(query, "there is nothing to find");
  const std::vector<std::string> words = tokens(text);
  // Separators alone are none of the forms.
  if (words.empty()) return failed(query, "");
  const bool orderAndNumber = words.size() == 2 && std::count(text.begin(), text.end(), '/') == 1 &&
                              allOf(words[0], "0123456789") && allOf(words[1], "0123456789");
  if (text[0] == '#' || orderAndNumber) return numbered(query, text);

  std::string first = words[0];
  const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(first.back())));
  const bool marked = last == 'o' || last == 'b' || last == 's';
  if (marked) first.pop_back();
  const std::vector<std::string> rest(words.begin() + 1, words.end());

  if (!rest.empty() || last == 's') {
    std::vector<int> faces;
    if ((marked && last != 's') || !allOf(first, "01") || !faceNumbers(rest, first.size(), faces)) {
      return failed(query, "strip digits are zeros and ones, and face numbers follow them");
    }
    return stripDigits(query, first, faces);
  }
  if (last == 'o') {
    if (!allOf(first, "01234567")) return failed(query, "an octal code has the digits 0 to 7");
    return octalCode(query, first);
  }
  if (last == 'b') {
    if (!allOf(first, "01")) return failed(query, "a code's bits are zeros and ones");
    return bitsCode(query, first);
  }
  if (allOf(first, "01")) return zerosAndOnes(query, first);
  if (allOf(first, "01234567")) return octalCode(query, first);
  return failed(query, "");
}
