/*
 * Collects a subcommand's output and holds back failures until finish(). The first error is kept
 * and later writes do nothing, so callers write freely and must end with finish(), which puts the
 * file in place or throws.
 */
#include "cli/clioutput.h"

#include <cerrno>
#include <cstring>

#include "cli/cliarguments.h"

std::string cannotWriteLine(const std::string& file, int error) {
  return "cannot write \"" + (file.empty() ? std::string("standard output") : file) +
         "\": " + std::strerror(error != 0 ? error : EIO);
}

CliOutput::CliOutput(const std::string& file) {
  if (file.empty()) return;
  file_.emplace(file);
  if (file_->error() != 0) throw CliFailure(cannotWriteLine(file, file_->error()));
}

void CliOutput::write(const std::string& text) {
  if (error_ == 0) error_ = platform::writeAll(fd(), text.data(), text.size());
}

void CliOutput::finish() {
  if (file_) {
    if (error_ == 0) error_ = file_->commit();
    // Reached after a failed commit as well as after a failed write.
    if (error_ != 0) file_->abandon();
  }
  if (error_ != 0) throw CliFailure(cannotWriteLine(file_ ? file_->name() : "", error_));
}
