#include "catalogue/listwriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Text is written in blocks of about this size.
constexpr std::size_t blockSize = 1 << 20;
// Write-back is started for every this many new bytes.
constexpr long long writeBackStep = 8 << 20;
}  // namespace

ListWriter::ListWriter(int fd) : fd_(fd), thread_([this] { run(); }) {}

ListWriter::~ListWriter() { finish(); }

ListBatch ListWriter::submit(ListBatch batch) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return pending_.size() < maxPending; });
  const std::size_t capacity = batch.maps.capacity();
  pending_.push_back(std::move(batch));
  ListBatch next;
  if (!spare_.empty()) {
    next = std::move(spare_.back());
    spare_.pop_back();
  }
  lock.unlock();
  changed_.notify_all();
  next.text.clear();
  next.maps.clear();
  next.maps.reserve(capacity);
  return next;
}

int ListWriter::empty() {
  struct stat status {};
  if (fstat(fd_, &status) != 0) return errno;
  // A device or a pipe has nothing to empty, as opening it for writing with
  // truncation would leave it as it is.
  regular_ = S_ISREG(status.st_mode);
  if (regular_ && ftruncate(fd_, 0) != 0) return errno;
  return 0;
}

int ListWriter::put(const ListBatch& batch) {
  if (used_ + batch.text.size() > block_.size()) {
    if (const int error = writeBlock(); error != 0) return error;
    if (batch.text.size() > block_.size()) block_.resize(batch.text.size());
  }
  std::memcpy(block_.data() + used_, batch.text.data(), batch.text.size());
  used_ += batch.text.size();
  for (const ListedMap& map : batch.maps) {
    if (used_ + mapLineCapacity + 1 > block_.size()) {
      if (const int error = writeBlock(); error != 0) return error;
    }
    used_ += formatter_.format(block_.data() + used_, map.index, map.number, map.code, batch.top);
    block_[used_++] = '\n';
  }
  return 0;
}

int ListWriter::writeBlock() {
  const char* data = block_.data();
  std::size_t left = used_;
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
  written_ += static_cast<long long>(used_);
  used_ = 0;
  startWriteBack();
  return 0;
}

// Only a hint to the system: a failure changes nothing that was written.
void ListWriter::startWriteBack() {
  if (!regular_ || written_ - writtenBack_ < writeBackStep) return;
  sync_file_range(fd_, writtenBack_, written_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
  writtenBack_ = written_;
}

void ListWriter::run() {
  block_.resize(blockSize + mapLineCapacity + 1);
  int failure = empty();
  std::unique_lock lock(mutex_);
  for (;;) {
    if (failure != 0 && error_ == 0) error_ = failure;
    changed_.wait(lock, [this] { return !pending_.empty() || finishing_; });
    if (pending_.empty()) break;
    ListBatch next = std::move(pending_.front());
    pending_.pop_front();
    const bool skip = error_ != 0;
    lock.unlock();
    changed_.notify_all();
    if (!skip) failure = put(next);
    lock.lock();
    spare_.push_back(std::move(next));
  }
  lock.unlock();
  if (failure == 0 && error_ == 0) failure = writeBlock();
  lock.lock();
  if (failure != 0 && error_ == 0) error_ = failure;
}

int ListWriter::finish() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  return error_;
}

int ListWriter::error() {
  std::lock_guard lock(mutex_);
  return error_;
}
