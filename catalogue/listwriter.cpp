/*
 * Passes batches through a queue of slots that go from Queued to Making to Made, then out to the
 * file. Either the writing thread or, inside finish(), the calling one may make a slot, but just
 * run() writes, and it takes the front slot alone, which keeps the file in order. One mutex guards
 * the queue, the counters and the error, and changed_ wakes whoever waits on them.
 */
#include "catalogue/listwriter.h"

#include <cerrno>
#include <cstring>

// thread_ is declared last, so the members run() touches are built before the thread starts.
ListWriter::ListWriter(int fd, const MapCode* table)
    : sink_(fd), table_(table), thread_([this] { run(); }) {}

ListWriter::~ListWriter() { finish(); }

ListBatch ListWriter::submit(ListBatch batch) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return slots_.size() < maxPending; });
  auto slot = std::make_unique<Slot>();
  slot->batch = std::move(batch);
  slots_.push_back(std::move(slot));
  ListBatch next;
  if (!spareBatches_.empty()) {
    next = std::move(spareBatches_.back());
    spareBatches_.pop_back();
  }
  lock.unlock();
  changed_.notify_all();
  next.text.clear();
  next.count = 0;
  next.codes.clear();
  return next;
}

ListWriter::Slot* ListWriter::claim() {
  // making_ also counts made slots until they are written, which bounds the text in memory. The
  // first queued slot is claimed first, so later ones cannot use up the quota ahead of the front.
  if (making_ >= maxMaking) return nullptr;
  for (auto& slot : slots_) {
    if (slot->state == Slot::Queued) {
      slot->state = Slot::Making;
      ++making_;
      // Only the slots being made hold text, so a few buffers go round.
      if (!spareText_.empty()) {
        slot->text = std::move(spareText_.back());
        spareText_.pop_back();
      }
      return slot.get();
    }
  }
  return nullptr;
}

bool ListWriter::anyQueued() const {
  for (const auto& slot : slots_) {
    if (slot->state == Slot::Queued) return true;
  }
  return false;
}

void ListWriter::make(Slot& slot) {
  slot.used = 0;
  // After a failure nothing more is written, so nothing more is made.
  if (error() != 0) return;
  const ListBatch& batch = slot.batch;
  const std::size_t room =
      batch.text.size() + static_cast<std::size_t>(batch.count) * (mapLineCapacity + 1);
  if (slot.text.size() < room) slot.text.resize(room);
  char* out = slot.text.data();
  std::memcpy(out, batch.text.data(), batch.text.size());
  std::size_t used = batch.text.size();
  MapLineFormatter formatter;
  for (int i = 0; i < batch.count; ++i) {
    // Read without the lock: the maps were stored before their batch was submitted, and the
    // queue's mutex makes them visible here.
    const MapCode code = batch.inTable ? table_[batch.firstIndex + i] : batch.codes[i];
    const int index = batch.inTable ? batch.firstIndex + i : batch.firstIndex;
    used += formatter.format(out + used, index, batch.firstNumber + i, code, batch.top);
    out[used++] = '\n';
  }
  slot.used = used;
}

bool ListWriter::makeOne(std::unique_lock<std::mutex>& lock) {
  Slot* slot = claim();
  if (slot == nullptr) return false;
  lock.unlock();
  make(*slot);
  lock.lock();
  slot->state = Slot::Made;
  changed_.notify_all();
  return true;
}

void ListWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // What is made goes on in the file's order.
    if (!slots_.empty() && slots_.front()->state == Slot::Made) {
      std::unique_ptr<Slot> slot = std::move(slots_.front());
      slots_.pop_front();
      lock.unlock();
      changed_.notify_all();
      // Runs unlocked so that a slow disk does not hold up submit(); after an error the slot is
      // just recycled.
      const int failure = error() != 0 ? 0 : sink_.write(slot->text.data(), slot->used);
      lock.lock();
      if (failure != 0 && error_ == 0) error_ = failure;
      --making_;
      spareText_.push_back(std::move(slot->text));
      spareBatches_.push_back(std::move(slot->batch));
      changed_.notify_all();
      continue;
    }
    if (makeOne(lock)) continue;
    if (finishing_ && slots_.empty()) return;
    changed_.wait(lock);
  }
}

int ListWriter::finish() {
  {
    std::unique_lock lock(mutex_);
    finishing_ = true;
    changed_.notify_all();
    while (anyQueued()) {
      // The quota may be full while slots are still queued; the writing thread then frees a place
      // and wakes this one.
      if (!makeOne(lock)) changed_.wait(lock);
    }
  }
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  return error_;
}

int ListWriter::error() {
  std::lock_guard lock(mutex_);
  return error_;
}

void ListWriter::abandon() {
  std::lock_guard lock(mutex_);
  // Taken as a failure, it stops the making and the writing alike.
  if (error_ == 0) error_ = ECANCELED;
}
