/*
 * Keeps lines as runs of one kind, text or packed, and turns one back into a string by its number.
 * Adding extends the last run or opens a new one, and count_ rises last because it numbers the
 * line being added. Reading finds the run by binary search, then uses the line's offset k within
 * it.
 */
#include "platform/linestore.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void LineStore::add(std::string_view text) {
  TextRef ref{};
  // Texts over 262144 bytes get a string of their own, so starting a new chunk wastes less than a
  // quarter of the old one.
  if (text.size() > chunkSize / 4) {
    ref = {longTexts_.size(), longText};
    longTexts_.emplace_back(text);
  } else {
    if (arena_.empty() || arena_.back().size() + text.size() > chunkSize) {
      arena_.emplace_back();
      arena_.back().reserve(chunkSize);
    }
    std::string& chunk = arena_.back();
    // The chunk index sits in the high 32 bits and the offset, taken before the append, in the low
    // 32.
    ref = {(static_cast<std::uint64_t>(arena_.size() - 1) << 32) | chunk.size(),
           static_cast<std::uint32_t>(text.size())};
    chunk.append(text);
  }
  if (runs_.empty() || !runs_.back().text) {
    runs_.push_back({count_, texts_.size(), 0, 0, true, 0});
  }
  texts_.push_back(ref);
  ++count_;
}

void LineStore::addPacked(const PackedLine& line) {
  if (!runs_.empty() && !runs_.back().text) {
    Run& run = runs_.back();
    const std::int64_t k = static_cast<std::int64_t>(count_ - run.firstLine);
    const std::int64_t aStep = static_cast<std::int64_t>(line.a) - run.a;
    const bool numberFollows = static_cast<std::int64_t>(line.b) == run.b + k;
    bool indexFollows = false;
    // The second line settles the step: after {5, 10} comes {6, 11}, so step becomes 1 and the
    // third must be {7, 12}. A line that does not fit leaves the run unchanged.
    if (run.step == stepUnknown) {
      indexFollows = aStep == 0 || aStep == 1;
      if (indexFollows && numberFollows) run.step = static_cast<std::int8_t>(aStep);
    } else {
      indexFollows = aStep == run.step * k;
    }
    if (numberFollows && indexFollows) {
      codes_.push_back(line.c);
      ++count_;
      return;
    }
  }
  runs_.push_back({count_, codes_.size(), line.a, line.b, false, stepUnknown});
  codes_.push_back(line.c);
  ++count_;
}

std::size_t LineStore::runIndexOf(std::size_t i) const {
  if (i >= count_) throw std::out_of_range("LineStore: no such line");
  const auto after =
      std::upper_bound(runs_.begin(), runs_.end(), i,
                       [](std::size_t line, const Run& run) { return line < run.firstLine; });
  return static_cast<std::size_t>(after - runs_.begin()) - 1;
}

std::string_view LineStore::textOf(const Run& run, std::uint64_t k) const {
  const TextRef& ref = texts_[run.firstItem + k];
  if (ref.length == longText) return longTexts_[ref.place];
  return std::string_view(arena_[ref.place >> 32]).substr(ref.place & 0xFFFFFFFFu, ref.length);
}

PackedLine LineStore::packedOf(const Run& run, std::uint64_t k) const {
  const std::int64_t step = run.step == stepUnknown ? 0 : run.step;
  return {static_cast<std::int32_t>(run.a + step * static_cast<std::int64_t>(k)),
          static_cast<std::int32_t>(run.b + static_cast<std::int64_t>(k)),
          codes_[run.firstItem + k]};
}

std::string LineStore::line(std::size_t i) const {
  const Run& run = runOf(i);
  const std::uint64_t k = i - run.firstLine;
  if (run.text) return std::string(textOf(run, k));
  if (!format.makeWriter) return {};
  // The writer needs the full room up front; the text is then cut to the length it returns.
  std::string text(format.room, '\0');
  text.resize(format.makeWriter()->write(text.data(), packedOf(run, k)));
  return text;
}

LineStore::Stretch LineStore::stretchOf(std::size_t i) const {
  const std::size_t r = runIndexOf(i);
  return {runs_[r].firstLine, runEnd(r), !runs_[r].text};
}

// The format stays, so packed lines added later still read.
void LineStore::clear() {
  count_ = 0;
  runs_ = {};
  codes_ = {};
  texts_ = {};
  arena_ = {};
  longTexts_ = {};
}

std::size_t LineStore::memoryUsed() const {
  std::size_t bytes = runs_.capacity() * sizeof(Run) + codes_.memoryUsed() + texts_.memoryUsed();
  bytes += arena_.capacity() * sizeof(std::string) + longTexts_.capacity() * sizeof(std::string);
  for (const auto& chunk : arena_) bytes += chunk.capacity();
  for (const auto& text : longTexts_) bytes += text.capacity();
  return bytes;
}

}  // namespace platform
