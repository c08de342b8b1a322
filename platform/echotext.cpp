/*
 * Turns arbitrary text into a bounded line fit to show. Both passes of echoText step through the
 * text with shownAt, which asks characterLength for the next character and escapes it when it is
 * invalid or a control character. The first pass only measures, to learn whether an ellipsis needs
 * room; the second builds the result.
 */
#include "platform/echotext.h"

namespace platform {

namespace {

// The length of the valid UTF-8 character at the start of text, or 0 when
// its first byte begins none. Overlong forms, surrogates and code points
// above U+10FFFF are not valid.
std::size_t characterLength(std::string_view text, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(0);
  if (first < 0x80) {
    code = first;
    return 1;
  }
  std::size_t length = 0;
  char32_t lowest = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    lowest = 0x80;
    code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    lowest = 0x800;
    code = first & 0x0F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    lowest = 0x10000;
    code = first & 0x07;
  } else {
    return 0;
  }
  // The loop below reads text[k] unchecked, so a character cut short by the end of the text must
  // be turned away first.
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(k) & 0x3F);
  }
  // E0 80 80 passes the byte checks but decodes to 0, below 0x800, so it is refused as overlong.
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool isControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

void appendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char hex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += "\\x";
    out += hex[b >> 4];
    out += hex[b & 0xF];
  }
}

// One character as it is shown, and how many characters that takes.
struct Shown {
  std::size_t bytes;  // of the text it stands for
  std::string text;
  std::size_t width;
};

Shown shownAt(std::string_view text) {
  char32_t code = 0;
  const std::size_t length = characterLength(text, code);
  // An invalid byte is taken alone, so the caller's loop still advances and a valid character
  // right after it shows normally.
  Shown shown{length == 0 ? 1 : length, {}, 0};
  const std::string_view bytes = text.substr(0, shown.bytes);
  if (length == 0 || isControl(code)) {
    appendEscaped(shown.text, bytes);
    // Each byte takes four characters: U+0085 is C2 85, shown as \xc2\x85, width 8.
    shown.width = 4 * bytes.size();
  } else {
    shown.text = bytes;
    shown.width = 1;
  }
  return shown;
}

}  // namespace

std::string echoText(std::string_view text, std::size_t limit) {
  std::size_t width = 0;
  for (std::size_t at = 0; at < text.size() && width <= limit;) {
    const Shown part = shownAt(text.substr(at));
    at += part.bytes;
    width += part.width;
  }
  const bool cut = width > limit;
  static constexpr std::string_view ellipsis = "...";
  // When cut, a limit of 10 leaves 7 for the text and 3 for the ellipsis.
  const std::size_t room = !cut ? width : limit < ellipsis.size() ? 0 : limit - ellipsis.size();
  std::string out;
  std::size_t used = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Shown part = shownAt(text.substr(at));
    if (used + part.width > room) break;
    out += part.text;
    used += part.width;
    at += part.bytes;
  }
  if (cut) out += ellipsis;
  return out;
}

}  // namespace platform
