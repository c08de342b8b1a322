#include "platform/linestore.h"

namespace platform {

namespace {
constexpr std::int32_t textMark = -1;
constexpr std::int32_t longTextMark = -2;
}  // namespace

void LineStore::add(std::string_view text) {
  if (text.size() > chunkSize / 4) {
    longTexts_.emplace_back(text);
    entries_.push_back({longTexts_.size() - 1, longTextMark, 0});
    return;
  }
  if (arena_.empty() || arena_.back().size() + text.size() > chunkSize) {
    arena_.emplace_back();
    arena_.back().reserve(chunkSize);
  }
  std::string& chunk = arena_.back();
  const std::uint64_t offset = (static_cast<std::uint64_t>(arena_.size() - 1) << 32) | chunk.size();
  chunk.append(text);
  entries_.push_back({offset, textMark, static_cast<std::int32_t>(text.size())});
}

void LineStore::addPacked(const PackedLine& line) {
  entries_.push_back({line.c, line.a < 0 ? 0 : line.a, line.b});
}

std::string LineStore::line(std::size_t i) const {
  const Entry& e = entries_.at(i);
  if (e.a == longTextMark) return longTexts_[e.c];
  if (e.a == textMark) {
    const std::string& chunk = arena_[e.c >> 32];
    return chunk.substr(e.c & 0xFFFFFFFFu, static_cast<std::size_t>(e.b));
  }
  return render ? render({e.a, e.b, e.c}) : std::string();
}

std::size_t LineStore::memoryUsed() const {
  std::size_t bytes = entries_.size() * sizeof(Entry);
  for (const auto& chunk : arena_) bytes += chunk.capacity();
  for (const auto& text : longTexts_) bytes += text.capacity();
  return bytes;
}

}  // namespace platform
