#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/linestore.h"

namespace platform {

// Reads the lines of a store as text a block at a time, each line followed
// by '\n', for work that goes through millions of them: saving and searching.
// Packed lines in order are written with one writer, so their text is made at
// the speed a listing is made.
class LineReader {
 public:
  explicit LineReader(const LineStore& store, std::size_t blockBytes = std::size_t{1} << 22);

  // Reads lines from `first` on, but none from `end` on, as many as fill the
  // block (at least one when first < end). Returns how many.
  std::size_t read(std::size_t first, std::size_t end);

  // The block last read; a reader may change it (to fold case, say).
  char* data() { return block_.get(); }
  const char* data() const { return block_.get(); }
  std::size_t size() const { return size_; }
  std::size_t firstLine() const { return first_; }
  std::size_t lineCount() const { return ends_.size(); }
  // Where the line first + k starts in the block, and where its '\n' is.
  std::size_t lineStart(std::size_t k) const { return k == 0 ? 0 : ends_[k - 1] + 1; }
  std::size_t lineEnd(std::size_t k) const { return ends_[k]; }
  // The line of the block that holds byte `offset`.
  std::size_t lineAt(std::size_t offset) const;

 private:
  void reserve(std::size_t bytes);

  const LineStore& store_;
  std::unique_ptr<PackedLineWriter> writer_;
  std::size_t blockBytes_;
  std::unique_ptr<char[]> block_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  std::size_t first_ = 0;
  std::vector<std::uint32_t> ends_;
};

}  // namespace platform
