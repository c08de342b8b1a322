#include "catalogue/listfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "forms/messagelog.h"

ListFile::ListFile(std::string name) : name_(std::move(name)) {
  // The writing thread empties an existing file, so that is not waited for
  // here; every reason the file cannot be opened still shows at once.
  fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    fail(errno);
  } else {
    writer_.emplace(fd_);
  }
}

// A run abandoned part way still leaves what it listed so far in the file.
ListFile::~ListFile() {
  if (fd_ < 0) return;
  submit();
  shutDown();
}

int ListFile::shutDown() {
  int error = writer_ ? writer_->finish() : 0;
  writer_.reset();
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  return error;
}

void ListFile::submit() {
  if (fd_ >= 0 && !failed_ && (!batch_.text.empty() || batch_.count > 0)) {
    if (const int error = writer_->error(); error != 0) {
      fail(error);
    } else {
      batch_ = writer_->submit(std::move(batch_));
      return;
    }
  }
  batch_.text.clear();
  batch_.count = 0;
  batch_.codes.clear();
}

void ListFile::startBatch(bool inTable, int index, int number, int top) {
  if (batch_.count > 0) submit();
  batch_.inTable = inTable;
  batch_.top = top;
  batch_.firstIndex = index;
  batch_.firstNumber = number;
}

void ListFile::write(const char* format, ...) {
  if (fd_ < 0 || failed_) return;
  // Text goes before the batch's maps, so maps already gathered go first.
  if (batch_.count > 0) submit();
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length > 0) {
    const std::size_t old = batch_.text.size();
    batch_.text.resize(old + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(batch_.text.data() + old, static_cast<std::size_t>(length) + 1, format, again);
    batch_.text.resize(old + static_cast<std::size_t>(length));
  }
  va_end(again);
}

bool ListFile::close() {
  if (fd_ >= 0) {
    submit();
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
