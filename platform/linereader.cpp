#include "platform/linereader.h"

#include <algorithm>
#include <cstring>

namespace platform {

LineReader::LineReader(const LineStore& store, std::size_t blockBytes)
    : store_(store), blockBytes_(std::max<std::size_t>(blockBytes, 1)) {
  if (store.format.makeWriter) writer_ = store.format.makeWriter();
  reserve(blockBytes_ + store.format.room + 1);
}

void LineReader::reserve(std::size_t bytes) {
  if (bytes <= capacity_) return;
  auto bigger = std::make_unique_for_overwrite<char[]>(bytes);
  if (size_ > 0) std::memcpy(bigger.get(), block_.get(), size_);
  block_ = std::move(bigger);
  capacity_ = bytes;
}

std::size_t LineReader::read(std::size_t first, std::size_t end) {
  first_ = first;
  size_ = 0;
  ends_.clear();
  end = std::min(end, store_.count());
  std::size_t line = first;
  while (line < end && size_ < blockBytes_) {
    const std::size_t r = store_.runIndexOf(line);
    const LineStore::Run& run = store_.runs_[r];
    const std::size_t runEnd = std::min(store_.runEnd(r), end);
    if (run.text) {
      for (; line < runEnd && size_ < blockBytes_; ++line) {
        const std::string_view text = store_.textOf(run, line - run.firstLine);
        // A long text may need more than a block; the next read starts afresh.
        reserve(size_ + text.size() + 1);
        std::memcpy(block_.get() + size_, text.data(), text.size());
        size_ += text.size();
        ends_.push_back(static_cast<std::uint32_t>(size_));
        block_[size_++] = '\n';
      }
    } else {
      // The block keeps room + 1 bytes past blockBytes_ for the last line.
      for (; line < runEnd && size_ < blockBytes_; ++line) {
        if (writer_)
          size_ += writer_->write(block_.get() + size_, store_.packedOf(run, line - run.firstLine));
        ends_.push_back(static_cast<std::uint32_t>(size_));
        block_[size_++] = '\n';
      }
    }
  }
  // Offsets are kept in 32 bits: a block never grows near 4 GiB, bar one
  // text that long, which LineStore does not take.
  return line - first;
}

std::size_t LineReader::lineAt(std::size_t offset) const {
  const auto it = std::lower_bound(ends_.begin(), ends_.end(), offset);
  return static_cast<std::size_t>(it - ends_.begin());
}

}  // namespace platform
