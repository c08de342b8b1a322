#include "catalogue/listwriter.h"

#include <cstring>

#include "catalogue/catalogue.h"

namespace {
// Lines are handed on in blocks of about this size.
constexpr std::size_t blockSize = 1 << 20;
}  // namespace

ListWriter::ListWriter(int fd) : writer_(fd), thread_([this] { run(); }) {}

ListWriter::~ListWriter() { finish(); }

ListBatch ListWriter::submit(ListBatch batch) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return pending_.size() < maxPending; });
  pending_.push_back(std::move(batch));
  ListBatch next;
  if (!spare_.empty()) {
    next = std::move(spare_.back());
    spare_.pop_back();
  }
  lock.unlock();
  changed_.notify_all();
  next.text.clear();
  next.count = 0;
  next.codes.clear();
  return next;
}

void ListWriter::passBlock() {
  block_ = writer_.submit(std::move(block_), used_);
  used_ = 0;
}

void ListWriter::put(const ListBatch& batch) {
  if (used_ + batch.text.size() > block_.size()) {
    passBlock();
    if (batch.text.size() > block_.size()) block_.resize(batch.text.size());
  }
  std::memcpy(block_.data() + used_, batch.text.data(), batch.text.size());
  used_ += batch.text.size();
  for (int i = 0; i < batch.count; ++i) {
    if (used_ + mapLineCapacity + 1 > block_.size()) passBlock();
    const MapCode code = batch.inTable ? mapTable[batch.firstIndex + i] : batch.codes[i];
    const int index = batch.inTable ? batch.firstIndex + i : batch.firstIndex;
    used_ += formatter_.format(block_.data() + used_, index, batch.firstNumber + i, code, batch.top);
    block_[used_++] = '\n';
  }
}

void ListWriter::run() {
  block_.resize(blockSize + mapLineCapacity + 1);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !pending_.empty() || finishing_; });
    if (pending_.empty()) break;
    ListBatch next = std::move(pending_.front());
    pending_.pop_front();
    lock.unlock();
    changed_.notify_all();
    // After a failure nothing more is written, so nothing more is made.
    if (writer_.error() == 0) put(next);
    lock.lock();
    spare_.push_back(std::move(next));
  }
  lock.unlock();
  if (used_ > 0) passBlock();
}

int ListWriter::finish() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  return writer_.finish();
}

int ListWriter::error() { return writer_.error(); }
