#include "strips/recordlist.h"

#include <algorithm>
#include <cstring>

namespace {

int workerCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace

RecordList::RecordList(const std::string& file, RecordFormat format, bool normalise)
    : format_(format),
      normalise_(normalise),
      // Enough for every worker to have a chunk in hand and one waiting.
      inFlightLimit_(2 * static_cast<std::size_t>(workerCount())) {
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
  if (text.empty()) return;
  Job job;
  job.text = text;
  hand(std::move(job));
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

std::size_t RecordList::formatJob(const Job& job, MapRecordFormatter& formatter, char* out) {
  const OrderMaps& part = job.part;
  char* const start = out;
  for (std::size_t i = 0; i < part.count; ++i) {
    const int k = static_cast<int>(i);
    const RecordMap map{part.firstIndex == 0 ? 0 : part.firstIndex + k, part.firstNumber + k,
                        part.order, part.codes[i], part.firstIndex != 0};
    out += formatter.format(out, map);
  }
  return static_cast<std::size_t>(out - start);
}

void RecordList::work() {
  // A formatter of its own keeps the strips it built from chunk to chunk,
  // and a buffer of its own is written from while it is still cached.
  MapRecordFormatter formatter(format_, normalise_);
  const std::unique_ptr<char[]> buffer(new char[chunkBytes]);
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      jobReady_.wait(lock, [this] { return !jobs_.empty() || closing_; });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    if (!job.text.empty()) {
      writeInTurn(job.sequence, job.text.data(), job.text.size());
    } else {
      writeInTurn(job.sequence, buffer.get(), formatJob(job, formatter, buffer.get()));
    }
  }
}

// Waits until every chunk before this one is written, then writes it.
void RecordList::writeInTurn(std::size_t sequence, const char* bytes, std::size_t size) {
  std::unique_lock lock(mutex_);
  turn_.wait(lock, [&] { return written_ == sequence; });
  const bool failed = error_ != 0;
  lock.unlock();
  // Only this worker writes now: the others wait for their turn.
  const int error = failed ? 0 : platform::writeAll(fd_, bytes, size);
  lock.lock();
  if (error_ == 0) error_ = error;
  ++written_;
  lock.unlock();
  turn_.notify_all();
  room_.notify_one();
}

int RecordList::close() {
  stop();
  std::lock_guard lock(mutex_);
  if (!file_) return error_;
  if (error_ == 0) error_ = file_->commit();
  if (error_ != 0) file_->abandon();
  return error_;
}
