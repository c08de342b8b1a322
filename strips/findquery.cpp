/*
 * Turns typed text into a FindQuery: the form it takes and the numbers, code or strip readings
 * that go with it. parseFindQuery tests for an index or an order and number first, then lets a
 * closing letter, further words or the digits themselves choose between strip, octal and bits.
 * parsePaperStrip takes three separate fields and reads them as a strip only. The query passes by
 * value from step to step, so text and note stored earlier survive when failed sets Form::none.
 */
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
  // With blanks alone, the forward search stops at the end and the backward one at the beginning,
  // so first < last is false and the result is empty.
  return first < last ? std::string(first, last) : std::string();
}

bool allOf(const std::string& text, const char* digits) {
  return !text.empty() && text.find_first_not_of(digits) == std::string::npos;
}

// A whole number of decimal digits only; false when it does not fit.
bool readNumber(const std::string& text, long long& value) {
  // The digit test comes first because from_chars would accept a minus sign. On overflow value
  // keeps what the caller put there, which faceNumbers relies on.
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
      // Several separators in a row make no empty word: "1, 2" gives just 1 and 2.
      if (!current.empty()) result.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) result.push_back(current);
  return result;
}

// A typed run as a message shows it, cut short when long.
std::string shortRun(const std::string& run) {
  // The result has at most 24 characters: a run of 25 becomes its first 21 and three dots.
  return run.size() <= 24 ? run : run.substr(0, 21) + "...";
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
    // Tested before the shift, which would otherwise push the top bits out of MapCode. Leading
    // zeros do not count against the limit, as the value stays 0.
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
  // Here the digits are counted, leading zeros included, while octalCode looks at the value.
  if (digits.size() > maxCodeBits) return failed(query, tooManyBits());
  MapCode value = 0;
  for (const char c : digits) value = value << 1 | (c == '1' ? 1 : 0);
  query.form = Form::code;
  query.code = value;
  // Leading zeros are lost in the value, so the typed length is kept beside it.
  query.bits = static_cast<int>(digits.size());
  return query;
}

FindQuery stripDigits(FindQuery query, const std::string& digits, const std::vector<int>& front,
                      const std::vector<int>& back) {
  std::string problem;
  query.strips = stripTextsOf(digits, front, back, problem);
  const bool tabRead = std::any_of(query.strips.begin(), query.strips.end(),
                                   [](const StripText& s) { return s.reading == glueTabReading; });
  // Set before the failure below, so that a query with no strip reading still carries the note.
  if (tabRead || query.strips.empty()) query.note = glueTabNote(digits);
  if (query.strips.empty()) return failed(query, problem);
  query.form = Form::strip;
  return query;
}

// How many faces one side of typed strip digits may have: one for each
// triangle typed, or for one third, with or without a glue tab.
std::vector<std::size_t> sideCounts(std::size_t typed) {
  // For example, 27 typed digits allow 27 or 9 faces, 28 allow 28, 27 or 9, and 11 allow only 11.
  std::vector<std::size_t> counts = {typed};
  if (typed % 3 == 0) counts.push_back(typed / 3);
  if (typed % 3 == 1 && typed > 1) counts.insert(counts.end(), {typed - 1, (typed - 1) / 3});
  return counts;
}

bool sideCount(std::size_t count, std::size_t typed) {
  const std::vector<std::size_t> counts = sideCounts(typed);
  return std::find(counts.begin(), counts.end(), count) != counts.end();
}

// A run of digits as faces of one digit each, written without separators.
std::vector<int> singleDigitFaces(const std::string& run) {
  std::vector<int> faces;
  for (const char c : run) faces.push_back(c - '0');
  return faces;
}

std::string runTogether(const std::string& side, const std::string& run) {
  return "the " + side + " faces " + shortRun(run) +
         " run together: put blanks or commas between faces of two digits";
}

// The face numbers after strip digits in one text, the front ones and then
// the back ones. One or two runs of single digits, each as long as a side,
// are faces written without blanks. False, with `problem`, when they are
// no face numbers.
bool faceNumbers(const std::vector<std::string>& words, std::size_t typed, std::vector<int>& front,
                 std::vector<int>& back, std::string& problem) {
  // After nine strip digits, 123123123 is nine faces of one digit, while 12 has no fitting length
  // and is read below as the number twelve. A zero also rules a run out, since no face is numbered
  // 0.
  const bool runs = (words.size() == 1 || words.size() == 2) &&
                    std::all_of(words.begin(), words.end(), [&](const std::string& word) {
                      return allOf(word, "123456789") && word.size() >= firstOrder &&
                             sideCount(word.size(), typed);
                    });
  if (runs) {
    front = singleDigitFaces(words[0]);
    if (words.size() == 2) back = singleDigitFaces(words[1]);
    return true;
  }
  std::vector<int> faces;
  for (const std::string& word : words) {
    if (!allOf(word, "0123456789")) {
      problem = "strip digits are zeros and ones, and face numbers follow them";
      return false;
    }
    long long face = 1000;  // stays when too long to be read: faces run together
    readNumber(word, face);
    if (face < 1 || face > 999) {
      problem = face < 1 ? "face numbers start at 1" : runTogether("typed", word);
      return false;
    }
    faces.push_back(static_cast<int>(face));
  }
  // Tested before halving: after six strip digits, six numbers are the front alone, not three and
  // three, while twelve are split six and six. With no numbers at all, both halves come out empty
  // and the result is true.
  if (sideCount(faces.size(), typed)) {
    front = faces;  // one side only: the other is missing
    return true;
  }
  if (faces.size() % 2 != 0) {
    problem =
        "give a face number for each side of each triangle: the front faces, then the back faces";
    return false;
  }
  front.assign(faces.begin(), faces.begin() + static_cast<long>(faces.size() / 2));
  back.assign(faces.begin() + static_cast<long>(faces.size() / 2), faces.end());
  return true;
}

// One side's faces from a field of their own: numbers with anything between
// them, or one run of single digits.
bool fieldFaces(const std::string& field, const std::string& side, std::size_t typed,
                std::vector<int>& faces, std::string& problem) {
  std::vector<std::string> numbers;
  std::string current;
  // The added blank ends the last number, so nothing is left in current after the loop.
  for (const char c : field + ' ') {
    if (c >= '0' && c <= '9') {
      current += c;
    } else if (!current.empty()) {
      numbers.push_back(current);
      current.clear();
    }
  }
  // A lone number of two or more digits is taken as faces of one digit each: after six strip
  // digits 12 means faces 1 and 2, but after nine it is refused, since 9 or 3 faces are needed. An
  // empty field gives no faces and succeeds.
  if (numbers.size() == 1 && numbers[0].size() > 1) {
    if (!sideCount(numbers[0].size(), typed) || !allOf(numbers[0], "123456789")) {
      problem = runTogether(side, numbers[0]);
      return false;
    }
    faces = singleDigitFaces(numbers[0]);
    return true;
  }
  for (const std::string& number : numbers) {
    long long face = 0;
    if (!readNumber(number, face) || face < 1 || face > 999) {
      problem = "the " + side + " faces: " + shortRun(number) + " is no face number (1 to 999)";
      return false;
    }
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
  // The order is worked back from the length 3n-6: nine bits give (9 + 6) / 3 = 5. This holds only
  // for lengths that codeShaped has accepted.
  return isMapWalk(value, (static_cast<int>(digits.size()) + 6) / 3);
}

// Zeros and ones with no letter to say how to read them: every strip they
// can be, and a code when they are a walk's bits.
FindQuery zerosAndOnes(FindQuery query, const std::string& digits) {
  FindQuery strip = stripDigits(query, digits, {}, {});
  if (strip.form == Form::strip) {
    // The strip reading decides the form, and a code is added beside it only if the bits really
    // are a walk.
    if (codeWalk(digits)) {
      const FindQuery code = bitsCode(query, digits);
      strip.codeToo = true;
      strip.code = code.code;
      strip.bits = code.bits;
    }
    return strip;
  }
  // Once no strip fits, the length and the count of ones are enough; whether the bits are a walk
  // is not tested.
  if (codeShaped(digits)) return bitsCode(query, digits);
  // So 10 is read as octal, with the value 8.
  if (digits.size() <= 2) return octalCode(query, digits);
  // Passing strip instead of query keeps its glue tab note, while its problem is replaced by this
  // wider one.
  return failed(strip, std::to_string(digits.size()) +
                           " digits are neither a code's bits (3n-6 of them with n zeros) nor a "
                           "strip's (" +
                           std::to_string(firstOrder) + " to " + std::to_string(maxOrder) +
                           ", or three times as many for a whole strip, and one more with its "
                           "glue tab)");
}

FindQuery numbered(FindQuery query, const std::string& text) {
  if (text[0] == '#') {
    // Blanks after the # are dropped, so "# 12" reads as "#12".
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
  // Capped before the cast because a long long may not fit an int: 5000000000 becomes 1000.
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
  // The slash decides: 111/123 is an order and a number, while 111 123 is strip digits followed by
  // faces.
  const bool orderAndNumber = words.size() == 2 && std::count(text.begin(), text.end(), '/') == 1 &&
                              allOf(words[0], "0123456789") && allOf(words[1], "0123456789");
  if (text[0] == '#' || orderAndNumber) return numbered(query, text);

  std::string first = words[0];
  const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(first.back())));
  const bool marked = last == 'o' || last == 'b' || last == 's';
  // The letter has to go before the digit tests. A lone s leaves an empty string, which allOf
  // rejects.
  if (marked) first.pop_back();
  const std::vector<std::string> rest(words.begin() + 1, words.end());

  // Further words can only be face numbers, so the first word must then be strip digits, and a
  // closing o or b is refused.
  if (!rest.empty() || last == 's') {
    if ((marked && last != 's') || !allOf(first, "01")) {
      return failed(query, "strip digits are zeros and ones, and face numbers follow them");
    }
    std::vector<int> front;
    std::vector<int> back;
    std::string problem;
    if (!faceNumbers(rest, first.size(), front, back, problem)) return failed(query, problem);
    return stripDigits(query, first, front, back);
  }
  if (last == 'o') {
    if (!allOf(first, "01234567")) return failed(query, "an octal code has the digits 0 to 7");
    return octalCode(query, first);
  }
  if (last == 'b') {
    if (!allOf(first, "01")) return failed(query, "a code's bits are zeros and ones");
    return bitsCode(query, first);
  }
  // This must come before the octal test, which zeros and ones would pass as well; 624 fails here
  // and is read as octal.
  if (allOf(first, "01")) return zerosAndOnes(query, first);
  if (allOf(first, "01234567")) return octalCode(query, first);
  return failed(query, "");
}

FindQuery parsePaperStrip(const std::string& digitsField, const std::string& front,
                          const std::string& back) {
  FindQuery query;
  query.text = trimmed(digitsField);
  std::string digits;
  // Blanks and punctuation are skipped, so "11-10 1" becomes 11101, but a letter or a digit from 2
  // to 9 ends the reading.
  for (const char c : digitsField) {
    if (c == '0' || c == '1') {
      digits += c;
    } else if (std::isdigit(static_cast<unsigned char>(c)) != 0 ||
               std::isalpha(static_cast<unsigned char>(c)) != 0) {
      return failed(query, "the strip digits are zeros and ones (1 where the strip goes on to "
                           "the right, 0 to the left), not " +
                               std::string(1, c));
    }
  }
  if (digits.empty()) return failed(query, "type the strip's digits, a 0 or a 1 for each triangle");
  // From here on the query shows the bare digits; the failures above keep the field's own text.
  query.text = digits;
  std::vector<int> frontFaces;
  std::vector<int> backFaces;
  std::string problem;
  if (!fieldFaces(front, "front", digits.size(), frontFaces, problem) ||
      !fieldFaces(back, "back", digits.size(), backFaces, problem)) {
    return failed(query, problem);
  }
  return stripDigits(query, digits, frontFaces, backFaces);
}
