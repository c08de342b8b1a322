#include "flexing/flexnotation.h"

const char* flexText(Flex flex) {
  switch (flex) {
    case Flex::Pinch:
      return "P";
    case Flex::InversePinch:
      return "P'";
    case Flex::NextCorner:
      return ">";
    case Flex::PreviousCorner:
      return "<";
    case Flex::TurnOver:
      return "^";
  }
  return "";
}

std::string sequenceText(const std::vector<Flex>& flexes) {
  std::string text;
  for (Flex flex : flexes) text += flexText(flex);
  return text;
}

namespace {

// The inverse's mark: an apostrophe, or the typographic ones a text copied
// from a book may carry (right single quotation mark, prime), in UTF-8.
std::size_t primeLength(std::string_view text, std::size_t at) {
  if (text.substr(at, 1) == "'") return 1;
  for (std::string_view prime : {"\u2019", "\u2032"}) {
    if (text.substr(at, prime.size()) == prime) return prime.size();
  }
  return 0;
}

// The whole character that starts at `at`, however many bytes it takes.
std::string_view characterAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(at, end - at);
}

// Which character, counted from 1, starts at byte `at`.
std::size_t placeOf(std::string_view text, std::size_t at) {
  std::size_t place = 1;
  for (std::size_t i = 0; i < at; ++i) place += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return place;
}

}  // namespace

bool parseSequence(std::string_view text, std::vector<Flex>& flexes, std::string& error) {
  flexes.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case ' ':
      case '\t':
        continue;
      case 'P':
      case 'p':
        if (const std::size_t prime = primeLength(text, i + 1); prime > 0) {
          flexes.push_back(Flex::InversePinch);
          i += prime;
        } else {
          flexes.push_back(Flex::Pinch);
        }
        continue;
      case '>':
        flexes.push_back(Flex::NextCorner);
        continue;
      case '<':
        flexes.push_back(Flex::PreviousCorner);
        continue;
      case '^':
        flexes.push_back(Flex::TurnOver);
        continue;
      default:
        error = "Not a flex: \"" + std::string(characterAt(text, i)) + "\" at place " +
                std::to_string(placeOf(text, i)) + "; write P, P', >, < or ^.";
        return false;
    }
  }
  return true;
}
