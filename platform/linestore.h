#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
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

// The lines of a memo, in the order they were added. Text lines are kept in an
// arena; packed lines cost 16 bytes each and are rendered by `render`.
class LineStore {
 public:
  using Renderer = std::function<std::string(const PackedLine&)>;

  void add(std::string_view text);
  void addPacked(const PackedLine& line);
  std::size_t count() const { return entries_.size(); }
  std::string line(std::size_t i) const;
  // Bytes held for the lines, bookkeeping included.
  std::size_t memoryUsed() const;

  Renderer render;

 private:
  // a >= 0: a packed line. a < 0: text at arena offset c, of length b.
  struct Entry {
    std::uint64_t c;
    std::int32_t a;
    std::int32_t b;
  };
  static constexpr std::size_t chunkSize = 1 << 20;

  std::deque<Entry> entries_;
  std::vector<std::string> arena_;  // chunks; a text never straddles two
  std::vector<std::string> longTexts_;
};

}  // namespace platform
