#include "catalogue/filesink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
// Write-back is started for every this many new bytes.
constexpr long long writeBackStep = 8 << 20;
}  // namespace

FileSink::FileSink(int fd) : fd_(fd), emptier_([this] { emptyError_ = empty(); }) {}

FileSink::~FileSink() { waitEmptied(); }

int FileSink::empty() {
  struct stat status {};
  if (fstat(fd_, &status) != 0) return errno;
  // A device or a pipe has nothing to empty, as opening it for writing with
  // truncation would leave it as it is.
  regular_ = S_ISREG(status.st_mode);
  if (regular_ && ftruncate(fd_, 0) != 0) return errno;
  return 0;
}

int FileSink::waitEmptied() {
  if (emptier_.joinable()) emptier_.join();
  return emptyError_;
}

int FileSink::write(const char* data, std::size_t size) {
  if (const int error = waitEmptied(); error != 0) return error;
  std::size_t left = size;
  while (left > 0) {
    const ssize_t done = ::write(fd_, data, left);
    if (done < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (done == 0) return EIO;
    data += done;
    left -= static_cast<std::size_t>(done);
  }
  written_ += static_cast<long long>(size);
  startWriteBack();
  return 0;
}

// Only a hint to the system: a failure changes nothing that was written.
void FileSink::startWriteBack() {
  if (!regular_ || written_ - writtenBack_ < writeBackStep) return;
  sync_file_range(fd_, writtenBack_, written_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
  writtenBack_ = written_;
}
