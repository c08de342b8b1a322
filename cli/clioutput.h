#pragma once
#include <optional>
#include <string>

#include "platform/outputfile.h"

// Where a subcommand's results go: standard output, or the file of -o,
// which is written whole or not at all (an older file stays as it was).
class CliOutput {
 public:
  // file empty: standard output. A file that cannot be opened is a
  // CliFailure.
  explicit CliOutput(const std::string& file);

  int fd() const { return file_ ? file_->fd() : 1; }
  // Writes text; a failure is kept and reported by finish().
  void write(const std::string& text);
  // Puts the file in place; a CliFailure with the system's reason when any
  // write failed.
  void finish();

 private:
  std::optional<platform::OutputFile> file_;
  int error_ = 0;
};

// The line for a file that could not be written, with the system's reason.
std::string cannotWriteLine(const std::string& file, int error);
