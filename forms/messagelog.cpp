#include "forms/messagelog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "forms/quorvane2.h"

void logLine(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (length >= static_cast<int>(sizeof line)) {
    std::vector<char> whole(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(whole.data(), whole.size(), format, again);
    fmessages->tty1.add(std::string_view(whole.data(), static_cast<std::size_t>(length)));
  } else {
    fmessages->tty1.add(std::string_view(line, length < 0 ? 0 : static_cast<std::size_t>(length)));
  }
  va_end(again);
}

void logMapLine(int index, int number, std::uint64_t code) {
  fmessages->tty1.addPacked({index, number, code});
}
