#include "catalogue/orderscan.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "catalogue/childscan.h"

int OrderScan::chunkParents = 8192;
int OrderScan::helperThreads = -1;

OrderScan::OrderScan(int busyThreads) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  helpers_ = helperThreads >= 0 ? helperThreads : std::clamp(cores - 1 - busyThreads, 0, 7);
}

namespace {

struct Chunk {
  enum Status { Free, Busy, Done };
  int from = 0;
  int to = 0;
  Status status = Free;
  // The children an early scan kept, with their positions.
  OrderScan::Found* found = nullptr;
};

class ChunkedScan {
 public:
  ChunkedScan(const MapCode* table, int n, int firstParent, int lastParent,
              const OrderScan::Deliver& deliver, int helpers, std::vector<OrderScan::Found>& found,
              std::vector<MapCode>& kept)
      : table_(table),
        n_(n),
        bits_(codeBits(n)),
        firstParent_(firstParent),
        deliver_(deliver),
        kept_(kept) {
    const int size = std::max(1, OrderScan::chunkParents);
    for (int from = firstParent; from <= lastParent; from += size) {
      Chunk& chunk = chunks_.emplace_back();
      chunk.from = from;
      chunk.to = std::min(from + size, lastParent + 1);
    }
    // A chunk is taken only when the one window_ before it is delivered, so
    // chunks window_ apart can share what they keep their findings in.
    window_ = 4 * (helpers + 1);
    found.resize(window_);
    for (std::size_t c = 0; c < chunks_.size(); ++c) chunks_[c].found = &found[c % window_];
    if (chunks_.size() > 1) {
      for (int t = 0; t < helpers; ++t) helpers_.emplace_back([this] { help(); });
    }
  }

  ~ChunkedScan() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (auto& helper : helpers_) helper.join();
  }

  ChunkedScan(const ChunkedScan&) = delete;
  ChunkedScan& operator=(const ChunkedScan&) = delete;

  // Delivers every chunk in turn; false when delivery stopped the scan.
  bool deliverAll(const OrderScan::Progress& progress) {
    for (std::size_t c = 0; c < chunks_.size(); ++c) {
      if (!deliverChunk(c)) return false;
      {
        std::lock_guard lock(mutex_);
        delivered_ = c + 1;
      }
      changed_.notify_all();
      progress(chunks_[c].to - chunks_[0].from);
    }
    return true;
  }

 private:
  // The next free chunk within the window, now taken; -1 when there is none.
  int claim() {
    if (next_ >= chunks_.size() || next_ >= delivered_ + window_) return -1;
    chunks_[next_].status = Chunk::Busy;
    return static_cast<int>(next_++);
  }

  void help() {
    std::unique_lock lock(mutex_);
    for (;;) {
      int c = -1;
      changed_.wait(lock,
                    [&] { return stopping_ || (c = claim()) >= 0 || next_ >= chunks_.size(); });
      if (c < 0) return;
      lock.unlock();
      scanEarly(chunks_[c]);
      lock.lock();
      chunks_[c].status = Chunk::Done;
      changed_.notify_all();
    }
  }

  void scanEarly(Chunk& chunk) {
    ScanState fresh;
    OrderScan::Found& found = *chunk.found;
    found.positions.clear();
    found.children.clear();
    scanChildren(table_, n_, firstParent_, chunk.from, chunk.to, fresh,
                 [&](ChildPosition at, MapCode child) {
                   found.positions.push_back(at);
                   found.children.push_back(child);
                   return true;
                 });
  }

  // Scans chunk c from the true state and delivers what it keeps.
  bool scanInTurn(const Chunk& chunk) {
    kept_.clear();
    scanChildren(table_, n_, firstParent_, chunk.from, chunk.to, state_,
                 [&](ChildPosition, MapCode child) {
                   kept_.push_back(child);
                   return true;
                 });
    return deliver_(kept_.data(), kept_.size());
  }

  // Delivers a chunk an early scan has done: anew from the true state up to
  // the first child both keep, then the rest as the early scan found it.
  bool resolve(const Chunk& chunk) {
    const OrderScan::Found& found = *chunk.found;
    const std::size_t count = found.children.size();
    std::size_t next = 0;
    bool joined = !state_.anyAccepted;  // both scans start from nothing
    kept_.clear();
    if (!joined) {
      scanChildren(table_, n_, firstParent_, chunk.from, chunk.to, state_,
                   [&](ChildPosition at, MapCode child) {
                     kept_.push_back(child);
                     while (next < count && found.positions[next] < at) ++next;
                     joined = next < count && found.positions[next] == at;
                     return !joined;
                   });
      if (joined) ++next;
    }
    if (!deliver_(kept_.data(), kept_.size())) return false;
    if (!joined || next == count) return true;
    state_.accept(found.children.back(), bits_);
    return deliver_(found.children.data() + next, count - next);
  }

  bool deliverChunk(std::size_t c) {
    std::unique_lock lock(mutex_);
    while (chunks_[c].status != Chunk::Done) {
      if (chunks_[c].status == Chunk::Free && next_ == c) {
        claim();
        lock.unlock();
        return scanInTurn(chunks_[c]);
      }
      // Rather than wait for the chunk, scan a later one early.
      if (const int later = claim(); later >= 0) {
        lock.unlock();
        scanEarly(chunks_[later]);
        lock.lock();
        chunks_[later].status = Chunk::Done;
        continue;
      }
      changed_.wait(lock);
    }
    lock.unlock();
    return resolve(chunks_[c]);
  }

  const MapCode* const table_;
  const int n_;
  const int bits_;
  const int firstParent_;
  const OrderScan::Deliver& deliver_;
  std::vector<MapCode>& kept_;
  ScanState state_;
  std::vector<Chunk> chunks_;
  std::size_t window_ = 1;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t next_ = 0;       // the first chunk nobody has taken
  std::size_t delivered_ = 0;  // chunks delivered
  bool stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace

void OrderScan::run(const MapCode* table, int n, int firstParent, int lastParent,
                    const Deliver& deliver, const Progress& progress) {
  if (lastParent < firstParent) return;
  ChunkedScan scan(table, n, firstParent, lastParent, deliver, helpers_, found_, kept_);
  scan.deliverAll(progress);
}
