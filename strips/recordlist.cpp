#include "strips/recordlist.h"

#include <algorithm>
#include <cstring>

namespace {

// One per core, up to a few: more would only wait for the writes, each with
// its chunks' buffers held.
int workerCount() {
  constexpr unsigned mostWorkers = 8;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, mostWorkers));
}

}  // namespace

RecordList::RecordList(const std::string& file, RecordFormat format, bool normalise)
    : format_(format),
      normalise_(normalise),
      // Enough for every worker to have chunks in hand and waiting without
      // the caller stopping often; each made chunk waiting holds a buffer.
      inFlightLimit_(4 * static_cast<std::size_t>(workerCount())) {
  if (!file.empty()) {
    file_.emplace(file);
    fd_ = file_->fd();
    error_ = file_->error();
  }
  start();
}

RecordList::~RecordList() {
  stop();
  if (file_) file_->abandon();
}

int RecordList::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

void RecordList::start() {
  for (int i = workerCount(); i > 0; --i) workers_.emplace_back([this] { work(); });
}

// Lets the workers finish what was handed over, then joins them.
void RecordList::stop() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  jobReady_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
}

void RecordList::hand(Job job) {
  std::unique_lock lock(mutex_);
  room_.wait(lock, [this] { return nextSequence_ - written_ < inFlightLimit_; });
  job.sequence = nextSequence_++;
  jobs_.push_back(std::move(job));
  lock.unlock();
  jobReady_.notify_one();
}

void RecordList::text(const std::string& text) {
  // In pieces that fit a chunk's buffer.
  for (std::size_t from = 0; from < text.size(); from += chunkBytes) {
    Job job;
    job.text = text.substr(from, chunkBytes);
    hand(std::move(job));
  }
}

void RecordList::maps(const OrderMaps& run) {
  for (std::size_t first = 0; first < run.count; first += chunkMaps) {
    Job job;
    job.part = run;
    job.part.count = std::min(chunkMaps, run.count - first);
    job.part.firstNumber += static_cast<int>(first);
    if (job.part.firstIndex != 0) job.part.firstIndex += static_cast<int>(first);
    job.codes.assign(run.codes + first, run.codes + first + job.part.count);
    job.part.codes = job.codes.data();
    hand(std::move(job));
  }
}

RecordList::Chunk RecordList::make(const Job& job, MapRecordFormatter& formatter) {
  std::unique_ptr<char[]> buffer;
  {
    std::lock_guard lock(mutex_);
    if (!spare_.empty()) {
      buffer = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  if (!buffer) buffer.reset(new char[chunkBytes]);
  if (!job.text.empty()) {
    std::memcpy(buffer.get(), job.text.data(), job.text.size());
    return Chunk{std::move(buffer), job.text.size()};
  }
  const OrderMaps& part = job.part;
  char* out = buffer.get();
  for (std::size_t i = 0; i < part.count; ++i) {
    const int k = static_cast<int>(i);
    const RecordMap map{part.firstIndex == 0 ? 0 : part.firstIndex + k, part.firstNumber + k,
                        part.order, part.codes[i], part.firstIndex != 0};
    out += formatter.format(out, map);
  }
  const std::size_t size = static_cast<std::size_t>(out - buffer.get());
  return Chunk{std::move(buffer), size};
}

void RecordList::work() {
  // A formatter of its own keeps the strips it built from chunk to chunk.
  MapRecordFormatter formatter(format_, normalise_);
  std::unique_lock lock(mutex_);
  for (;;) {
    jobReady_.wait(lock, [this] { return !jobs_.empty() || closing_; });
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    Chunk chunk = make(job, formatter);
    lock.lock();
    made_.emplace(job.sequence, std::move(chunk));
    // Whoever writes now writes this one too when its turn comes.
    if (!writing_) writeMade(lock);
  }
}

// Writes the made chunks that are next in line, in order, one at a time
// without the lock; the others go on making chunks meanwhile.
void RecordList::writeMade(std::unique_lock<std::mutex>& lock) {
  writing_ = true;
  for (auto next = made_.find(written_); next != made_.end(); next = made_.find(written_)) {
    Chunk chunk = std::move(next->second);
    made_.erase(next);
    const bool failed = error_ != 0;
    lock.unlock();
    const int error = failed ? 0 : platform::writeAll(fd_, chunk.bytes.get(), chunk.size);
    lock.lock();
    if (error_ == 0) error_ = error;
    spare_.push_back(std::move(chunk.bytes));
    ++written_;
    room_.notify_one();
  }
  writing_ = false;
}

int RecordList::close() {
  stop();
  std::lock_guard lock(mutex_);
  if (!file_) return error_;
  if (error_ == 0) error_ = file_->commit();
  if (error_ != 0) file_->abandon();
  return error_;
}
