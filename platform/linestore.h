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

// Turns packed lines into text. Each reader has its own, which may keep what
// it needs to write the next line faster when lines come in order.
class PackedLineWriter {
 public:
  virtual ~PackedLineWriter() = default;
  // Writes the text of `line` at `out` and returns its length; it may use up
  // to PackedLineFormat::room bytes there.
  virtual std::size_t write(char* out, const PackedLine& line) = 0;
};

// How packed lines read.
struct PackedLineFormat {
  std::function<std::unique_ptr<PackedLineWriter>()> makeWriter;
  // The bytes a writer may use for one line.
  std::size_t room = 0;
  // Every character the text of a packed line can hold, or empty for any: a
  // search for a text with another character passes packed lines by.
  std::string alphabet;
};

// A place in the text of the lines: a line and a byte offset in its text.
struct TextPosition {
  std::size_t line = 0;
  std::size_t column = 0;
  auto operator<=>(const TextPosition&) const = default;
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
// numbers are worked out from the start of the run. `format` turns a packed
// line into text; without it a packed line reads empty.
class LineStore {
 public:
  void add(std::string_view text);
  void addPacked(const PackedLine& line);
  std::size_t count() const { return count_; }
  std::string line(std::size_t i) const;
  // Bytes held for the lines, bookkeeping included.
  std::size_t memoryUsed() const;
  // Forgets every line and gives their memory back.
  void clear();

  PackedLineFormat format;

  // Consecutive lines of one kind, for readers that take many lines at once.
  struct Stretch {
    std::size_t first;  // first line
    std::size_t end;    // one past the last line
    bool packed;
  };
  // The stretch that holds line i (i < count()).
  Stretch stretchOf(std::size_t i) const;

 private:
  friend class LineReader;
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

  std::size_t runIndexOf(std::size_t i) const;
  const Run& runOf(std::size_t i) const { return runs_[runIndexOf(i)]; }
  std::size_t runEnd(std::size_t run) const {
    return run + 1 < runs_.size() ? runs_[run + 1].firstLine : count_;
  }
  // Line k of a run.
  std::string_view textOf(const Run& run, std::uint64_t k) const;
  PackedLine packedOf(const Run& run, std::uint64_t k) const;

  std::size_t count_ = 0;
  std::vector<Run> runs_;
  BlockArray<std::uint64_t, 1 << 16> codes_;
  BlockArray<TextRef, 1 << 12> texts_;
  std::vector<std::string> arena_;  // chunks; a text never straddles two
  std::vector<std::string> longTexts_;
};

}  // namespace platform
