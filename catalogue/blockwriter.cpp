/*
 * Passes filled buffers from a caller to one writing thread and passes the used buffers back for
 * refilling. The thread empties the file, then takes blocks in order until finish() is called and
 * the queue has drained, so submit() belongs before finish(). One mutex guards the queue, the
 * spare buffers and the error; the byte counts belong to the writing thread alone.
 */
#include "catalogue/blockwriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
// Write-back is started for every this many new bytes.
constexpr long long writeBackStep = 8 << 20;
}  // namespace

BlockWriter::BlockWriter(int fd) : fd_(fd), thread_([this] { run(); }) {}

BlockWriter::~BlockWriter() { finish(); }

BlockWriter::Block BlockWriter::submit(Block block, std::size_t used) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return pending_.size() < maxPending; });
  const std::size_t capacity = block.size();
  pending_.push_back({std::move(block), used});
  Block next;
  if (!spare_.empty()) {
    next = std::move(spare_.back());
    spare_.pop_back();
  }
  lock.unlock();
  changed_.notify_all();
  next.resize(capacity);
  return next;
}

int BlockWriter::empty() {
  struct stat status {};
  if (fstat(fd_, &status) != 0) return errno;
  // A device or a pipe has nothing to empty, as opening it for writing with
  // truncation would leave it as it is.
  regular_ = S_ISREG(status.st_mode);
  if (regular_ && ftruncate(fd_, 0) != 0) return errno;
  return 0;
}

int BlockWriter::writeWhole(const Pending& pending) {
  const char* data = pending.block.data();
  std::size_t left = pending.used;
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
  written_ += static_cast<long long>(pending.used);
  return 0;
}

// Only a hint to the system: a failure changes nothing that was written.
void BlockWriter::startWriteBack() {
  // With blocks of 3 MiB, the first hint comes after the third block and covers 9 MiB.
  if (!regular_ || written_ - writtenBack_ < writeBackStep) return;
  sync_file_range(fd_, writtenBack_, written_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
  writtenBack_ = written_;
}

void BlockWriter::run() {
  const int emptied = empty();
  std::unique_lock lock(mutex_);
  if (emptied != 0) error_ = emptied;
  for (;;) {
    changed_.wait(lock, [this] { return !pending_.empty() || finishing_; });
    if (pending_.empty()) return;
    Pending next = std::move(pending_.front());
    // After a failure the remaining blocks are dropped but still recycled, so a waiting submit()
    // wakes up.
    const bool skip = error_ != 0;
    lock.unlock();
    int failure = 0;
    if (!skip) {
      failure = writeWhole(next);
      if (failure == 0) startWriteBack();
    }
    lock.lock();
    // The entry leaves the queue only now, so the block being written counts towards maxPending.
    pending_.pop_front();
    if (failure != 0 && error_ == 0) error_ = failure;
    spare_.push_back(std::move(next.block));
    changed_.notify_all();
  }
}

int BlockWriter::finish() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  // Needs no lock, as the thread has ended; a repeated call returns the same error.
  return error_;
}

int BlockWriter::error() {
  std::lock_guard lock(mutex_);
  return error_;
}
