#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A line kept as three numbers and turned into text only when someone reads it.
// Millions of listing lines fit in memory this way.
struct PackedLine {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::uint64_t c = 0;
};

// Grows in fixed blocks, so that adding never moves what is there and never
// holds twice the memory for a moment, as a doubling vector would.
template <typename T, std::size_t BlockSize>
class BlockArray {
 public:
  void push_back(const T& value) {
    if (size_ % BlockSize == 0) blocks_.push_back(std::make_unique_for_overwrite<T[]>(BlockSize));
    blocks_.back()[size_ % BlockSize] = value;
    ++size_;
  }
  const T& operator[](std::size_t i) const { return blocks_[i / BlockSize][i % BlockSize]; }
  std::size_t size() const { return size_; }
  std::size_t memoryUsed() const {
    return blocks_.size() * BlockSize * sizeof(T) + blocks_.capacity() * sizeof(blocks_[0]);
  }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::size_t size_ = 0;
};

// The lines of a memo, in the order they were added. Text lines are kept in
// an arena. A packed line costs the 8 bytes of its third number when it
// follows on from the packed line before it (the second number one more, the
// first one more or the same), which is how a listing comes; the other two
// numbers are worked out from the start of the run. `render` turns a packed
// line into text.
class LineStore {
 public:
  using Renderer = std::function<std::string(const PackedLine&)>;

  void add(std::string_view text);
  void addPacked(const PackedLine& line);
  std::size_t count() const { return count_; }
  std::string line(std::size_t i) const;
  // Bytes held for the lines, bookkeeping included.
  std::size_t memoryUsed() const;

  Renderer render;

 private:
  // Consecutive lines of one kind: text lines, whose places are texts_ from
  // `firstItem` on, or packed lines, whose third numbers are codes_ from
  // `firstItem` on. Line k of a packed run is {a + step * k, b + k, code}.
  struct Run {
    std::uint64_t firstLine;
    std::uint64_t firstItem;
    std::int32_t a;
    std::int32_t b;
    bool text;
    std::int8_t step;  // 0 or 1; stepUnknown while the run has one line
  };
  static constexpr std::int8_t stepUnknown = -1;

  // Where a text line's characters are: arena chunk and offset, or, for a
  // long text, its place in longTexts_.
  struct TextRef {
    std::uint64_t place;
    std::uint32_t length;
  };
  static constexpr std::uint32_t longText = UINT32_MAX;
  static constexpr std::size_t chunkSize = 1 << 20;

  const Run& runOf(std::size_t i) const;

  std::size_t count_ = 0;
  std::vector<Run> runs_;
  BlockArray<std::uint64_t, 1 << 16> codes_;
  BlockArray<TextRef, 1 << 12> texts_;
  std::vector<std::string> arena_;  // chunks; a text never straddles two
  std::vector<std::string> longTexts_;
};

}  // namespace platform
