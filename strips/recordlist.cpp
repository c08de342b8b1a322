#include "strips/recordlist.h"

#include <algorithm>
#include <cstring>
#include <thread>

RecordList::RecordList(const std::string& file, RecordFormat format, bool normalise)
    : format_(format),
      normalise_(normalise),
      inFlight_(std::max(2u, std::thread::hardware_concurrency()) + 1) {
  int fd = 1;
  if (!file.empty()) {
    file_.emplace(file);
    fd = file_->fd();
    error_ = file_->error();
  }
  fd_ = fd;
}

RecordList::~RecordList() {
  for (auto& chunk : chunks_) chunk.wait();
  if (file_) file_->abandon();
}

std::unique_ptr<char[]> RecordList::spareBuffer() {
  if (spare_.empty()) return std::unique_ptr<char[]>(new char[chunkBytes]);
  std::unique_ptr<char[]> buffer = std::move(spare_.back());
  spare_.pop_back();
  return buffer;
}

void RecordList::text(const std::string& text) {
  for (std::size_t from = 0; from < text.size(); from += chunkBytes) {
    Chunk chunk{spareBuffer(), std::min(chunkBytes, text.size() - from)};
    std::memcpy(chunk.bytes.get(), text.data() + from, chunk.size);
    std::promise<Chunk> made;
    made.set_value(std::move(chunk));
    queue(made.get_future());
  }
}

void RecordList::maps(const OrderMaps& run) {
  for (std::size_t first = 0; first < run.count; first += chunkMaps) {
    OrderMaps part = run;
    part.count = std::min(chunkMaps, run.count - first);
    part.firstNumber += static_cast<int>(first);
    if (part.firstIndex != 0) part.firstIndex += static_cast<int>(first);
    std::vector<MapCode> codes(run.codes + first, run.codes + first + part.count);
    const RecordFormat format = format_;
    const bool normalise = normalise_;
    queue(std::async(std::launch::async, [part, format, normalise, codes = std::move(codes),
                                          buffer = spareBuffer()]() mutable {
      MapRecordFormatter formatter(format, normalise);
      char* out = buffer.get();
      for (std::size_t i = 0; i < codes.size(); ++i) {
        const int k = static_cast<int>(i);
        const RecordMap map{part.firstIndex == 0 ? 0 : part.firstIndex + k, part.firstNumber + k,
                            part.order, codes[i], part.firstIndex != 0};
        out += formatter.format(out, map);
      }
      const std::size_t size = static_cast<std::size_t>(out - buffer.get());
      return Chunk{std::move(buffer), size};
    }));
  }
}

void RecordList::queue(std::future<Chunk> chunk) {
  chunks_.push_back(std::move(chunk));
  while (chunks_.size() > inFlight_) writeOldest();
}

void RecordList::writeOldest() {
  Chunk chunk = chunks_.front().get();
  chunks_.pop_front();
  if (error_ == 0) error_ = platform::writeAll(fd_, chunk.bytes.get(), chunk.size);
  spare_.push_back(std::move(chunk.bytes));
}

int RecordList::close() {
  while (!chunks_.empty()) writeOldest();
  if (!file_) return error_;
  if (error_ == 0) error_ = file_->commit();
  if (error_ != 0) file_->abandon();
  return error_;
}
