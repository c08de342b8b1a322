#include "catalogue/filesink.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/outputfile.h"

namespace {
// Write-back is started for every this many new bytes.
constexpr long long writeBackStep = 8 << 20;
}  // namespace

FileSink::FileSink(int fd) : fd_(fd) {
  struct stat status {};
  // A pipe or a device has no pages to write back.
  regular_ = fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
}

int FileSink::write(const char* data, std::size_t size) {
  if (const int error = platform::writeAll(fd_, data, size); error != 0) return error;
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
