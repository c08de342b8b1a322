#include "catalogue/listfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "catalogue/maplinetext.h"
#include "shell/messagelog.h"

namespace {
constexpr std::size_t blockSize = 1 << 20;
}

ListFile::ListFile(std::string name) : name_(std::move(name)) {
  // The writing thread empties an existing file, so that is not waited for
  // here; every reason the file cannot be opened still shows at once.
  fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    fail(errno);
  } else {
    buffer_.resize(blockSize + 4096);
    writer_.emplace(fd_);
  }
}

// A run abandoned part way still leaves what it listed so far in the file.
ListFile::~ListFile() {
  if (fd_ < 0) return;
  flush();
  shutDown();
}

int ListFile::shutDown() {
  int error = writer_ ? writer_->finish() : 0;
  writer_.reset();
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  return error;
}

void ListFile::reserve(std::size_t bytes) {
  if (used_ + bytes > buffer_.size()) flush();
  if (bytes > buffer_.size()) buffer_.resize(bytes);
}

void ListFile::flush() {
  if (fd_ >= 0 && !failed_ && used_ > 0) {
    if (const int error = writer_->error(); error != 0) {
      fail(error);
    } else {
      buffer_ = writer_->submit(std::move(buffer_), used_);
    }
  }
  used_ = 0;
}

void ListFile::write(const char* format, ...) {
  if (fd_ < 0 || failed_) return;
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length > 0) {
    reserve(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer_.data() + used_, static_cast<std::size_t>(length) + 1, format, again);
    used_ += static_cast<std::size_t>(length);
  }
  va_end(again);
}

void ListFile::writeMap(int index, int number, MapCode code, int top) {
  if (fd_ < 0 || failed_) return;
  reserve(mapLineCapacity + 1);
  used_ += formatter_.format(buffer_.data() + used_, index, number, code, top);
  buffer_[used_++] = '\n';
  if (used_ >= blockSize) flush();
}

bool ListFile::close() {
  if (fd_ >= 0) {
    flush();
    if (const int error = shutDown(); error != 0) fail(error);
  }
  return !failed_;
}

void ListFile::fail(int error) {
  if (failed_) return;
  failed_ = true;
  logLine("Cannot write the list file \"%s\": %s", name_.c_str(),
          std::strerror(error != 0 ? error : EIO));
}
