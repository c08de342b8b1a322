#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// What the user typed or chose (a Find text, a file name), made safe to show
// in a line of the log or a caption: each byte that is not part of a valid
// UTF-8 character, and each control character (including line and paragraph
// separators, which would break the line), appears as \xNN, byte by byte. A
// text of more than `limit` characters, counting an \xNN as four, is cut at
// a character's end and ends in "..." within the limit.
std::string echoText(std::string_view text, std::size_t limit = std::string::npos);

}  // namespace platform
