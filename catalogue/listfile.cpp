#include "catalogue/listfile.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "catalogue/maplinetext.h"
#include "shell/messagelog.h"

namespace {
constexpr std::size_t blockSize = 1 << 20;
}

ListFile::ListFile(std::string name) : name_(std::move(name)) {
  file_ = std::fopen(name_.c_str(), "w");
  if (file_ == nullptr) {
    fail(errno);
  } else {
    buffer_.resize(blockSize + 4096);
    writer_.emplace(file_);
  }
}

// A run abandoned part way still leaves what it listed so far in the file.
ListFile::~ListFile() {
  if (file_ == nullptr) return;
  flush();
  shutDown();
}

int ListFile::shutDown() {
  int error = writer_ ? writer_->finish() : 0;
  writer_.reset();
  if (error == 0 && (std::fflush(file_) != 0 || std::ferror(file_) != 0)) error = errno;
  if (std::fclose(file_) != 0 && error == 0) error = errno;
  file_ = nullptr;
  return error;
}

void ListFile::reserve(std::size_t bytes) {
  if (used_ + bytes > buffer_.size()) flush();
  if (bytes > buffer_.size()) buffer_.resize(bytes);
}

void ListFile::flush() {
  if (file_ != nullptr && !failed_ && used_ > 0) {
    if (const int error = writer_->error(); error != 0) {
      fail(error);
    } else {
      buffer_ = writer_->submit(std::move(buffer_), used_);
    }
  }
  used_ = 0;
}

void ListFile::write(const char* format, ...) {
  if (file_ == nullptr || failed_) return;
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
  if (file_ == nullptr || failed_) return;
  reserve(mapLineCapacity + 1);
  used_ += formatter_.format(buffer_.data() + used_, index, number, code, top);
  buffer_[used_++] = '\n';
  if (used_ >= blockSize) flush();
}

bool ListFile::close() {
  if (file_ != nullptr) {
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
