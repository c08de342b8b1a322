/*
 * Passes lines to the log in the Messages window. Every function here goes through fmessages,
 * which must point to the form before the first call.
 */
#include "forms/messagelog.h"

#include <cstdarg>

#include "forms/quorvane2.h"
#include "platform/textformat.h"

void logLine(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string line = platform::formatTextV(format, args);
  va_end(args);
  logText(line);
}

void logText(std::string_view line) { fmessages->tty1.add(line); }

void logMapLine(int index, int number, std::uint64_t code) {
  fmessages->tty1.addPacked({index, number, code});
}
