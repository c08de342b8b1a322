#include "platform/echotext.h"

#include <gtest/gtest.h>

#include <string>

using platform::echoText;

// What is no text, or no printable text, shows as \xNN byte by byte, and
// only that: a valid character of any length stays as it is.
TEST(EchoText, ShowsWhatIsNoPrintableTextByteByByte) {
  const struct {
    const char* what;
    std::string given;
    std::string shown;
  } cases[] = {
      {"plain", "11101 12342", "11101 12342"},
      {"characters of two, three and four bytes", "\xd9\xa1\xe2\x82\xac\xf0\x9f\x98\x80",
       "\xd9\xa1\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"tab, newline, escape, delete", "a\tb\nc\x1b\x7f", "a\\x09b\\x0ac\\x1b\\x7f"},
      {"a control character of two bytes", "a\xc2\x85z", "a\\xc2\\x85z"},
      {"line and paragraph separators", "\xe2\x80\xa8\xe2\x80\xa9",
       "\\xe2\\x80\\xa8\\xe2\\x80\\xa9"},
      {"a byte that starts nothing", "\x80x\xff", "\\x80x\\xff"},
      {"a character cut short", "ab\xd9", "ab\\xd9"},
      {"a character cut short before another",
       "\xe2\x82"
       "a",
       "\\xe2\\x82a"},
      {"an overlong form", "\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"a nul byte", std::string("a\0b", 3), "a\\x00b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(echoText(c.given), c.shown) << c.what;
  }
}

// A long text is cut at the end of a character, never inside one or inside
// an \xNN, and ends in "..." within the limit.
TEST(EchoText, CutsWithinTheLimitAtACharactersEnd) {
  std::string arabic;
  for (int k = 0; k < 31; ++k) arabic += "\xd9\xa1";
  EXPECT_EQ(echoText(arabic, 60), arabic);
  EXPECT_EQ(echoText(arabic + arabic, 60), (arabic + arabic).substr(0, 2 * 57) + "...");
  EXPECT_EQ(echoText(std::string(60, 'a'), 60), std::string(60, 'a'));
  EXPECT_EQ(echoText(std::string(61, 'a'), 60), std::string(57, 'a') + "...");
  // Two characters and an escape of four: the escape does not fit before "...".
  EXPECT_EQ(echoText("ab\x01zzzz", 8), "ab...");
  EXPECT_EQ(echoText("ab\x01z", 8), "ab\\x01z");
}
