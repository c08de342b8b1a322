#include "catalogue/listfile.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "shell/messagelog.h"

ListFile::ListFile(std::string name) : name_(std::move(name)) {
  file_ = std::fopen(name_.c_str(), "w");
  if (file_ == nullptr) fail(errno);
}

ListFile::~ListFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void ListFile::write(const char* format, ...) {
  if (file_ == nullptr || failed_) return;
  va_list args;
  va_start(args, format);
  const int written = std::vfprintf(file_, format, args);
  va_end(args);
  if (written < 0) fail(errno);
}

bool ListFile::close() {
  if (file_ != nullptr) {
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0) fail(errno);
    if (std::fclose(file_) != 0) fail(errno);
    file_ = nullptr;
  }
  return !failed_;
}

void ListFile::fail(int error) {
  if (failed_) return;
  failed_ = true;
  logLine("Cannot write the list file \"%s\": %s", name_.c_str(),
          std::strerror(error != 0 ? error : EIO));
}
