#include "catalogue/blockwriter.h"

#include <cerrno>

BlockWriter::BlockWriter(std::FILE* file) : file_(file), thread_([this] { run(); }) {}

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

void BlockWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !pending_.empty() || finishing_; });
    if (pending_.empty()) return;
    Pending next = std::move(pending_.front());
    const bool skip = error_ != 0;
    lock.unlock();
    int failure = 0;
    if (!skip && std::fwrite(next.block.data(), 1, next.used, file_) != next.used) {
      failure = errno != 0 ? errno : EIO;
    }
    lock.lock();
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
  return error_;
}

int BlockWriter::error() {
  std::lock_guard lock(mutex_);
  return error_;
}
