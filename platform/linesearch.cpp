#include "platform/linesearch.h"

#include <string.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/linereader.h"

namespace platform {

namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLetter(char c) { return isUpper(c) || (c >= 'a' && c <= 'z'); }

// Letters A to Z become a to z.
void foldCase(char* text, std::size_t size) {
  auto* bytes = reinterpret_cast<unsigned char*>(text);
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char c = bytes[i];
    bytes[i] = static_cast<unsigned char>(c | ((static_cast<unsigned char>(c - 'A') < 26) << 5));
  }
}

std::string folded(std::string text) {
  foldCase(text.data(), text.size());
  return text;
}

// A search through more lines than this is shared out among the processor's
// cores; fewer take less time than starting the threads.
constexpr std::size_t linesForThreads = std::size_t{1} << 20;
constexpr unsigned mostThreads = 4;

// What the parts of one search share: how many lines they have gone
// through, and which parts may stop because another found what counts.
struct Shared {
  std::atomic<std::size_t> searched{0};
  std::unique_ptr<std::atomic<bool>[]> stop;
};

// Goes through lines a block of text at a time, passing by packed lines
// when none of them can hold the text.
class Scanner {
 public:
  Scanner(const LineStore& store, const TextSearch& search, Shared& shared, std::size_t part,
          std::function<void()> onBlock)
      : store_(store),
        reader_(store),
        shared_(shared),
        part_(part),
        onBlock_(std::move(onBlock)),
        matchCase_(search.matchCase),
        text_(search.matchCase ? search.text : folded(search.text)) {
    // Only a text with letters in it needs the lines' letters folded, and
    // packed lines only when they can hold capitals.
    foldText_ = !matchCase_ && std::any_of(text_.begin(), text_.end(), isLetter);
    const std::string& alphabet = store.format.alphabet;
    foldPacked_ =
        foldText_ && (alphabet.empty() || std::any_of(alphabet.begin(), alphabet.end(), isUpper));
    if (alphabet.empty()) return;
    const std::string characters = matchCase_ ? alphabet : folded(alphabet);
    skipPacked_ = std::any_of(text_.begin(), text_.end(),
                              [&](char c) { return characters.find(c) == std::string::npos; });
  }

  // Calls look(reader) with each block of lines from `first` up to `end`
  // until it returns true; whether it did. Stops early when told to.
  template <typename Look>
  bool scan(std::size_t first, std::size_t end, Look look) {
    end = std::min(end, store_.count());
    std::size_t line = first;
    while (line < end && !stopped()) {
      std::size_t stop = end;
      bool fold = foldText_;
      // Lines of one kind at a time where the kinds are searched differently.
      if (skipPacked_ || foldText_ != foldPacked_) {
        const LineStore::Stretch stretch = store_.stretchOf(line);
        stop = std::min(stretch.end, end);
        if (stretch.packed && skipPacked_) {
          passed(stop - line);
          line = stop;
          continue;
        }
        if (stretch.packed) fold = foldPacked_;
      }
      const std::size_t read = reader_.read(line, stop);
      if (fold) foldCase(reader_.data(), reader_.size());
      if (look(reader_)) return true;
      passed(read);
      line += read;
    }
    return false;
  }

  // The next place of the text in the block from `offset` on, or npos.
  std::size_t next(const LineReader& block, std::size_t offset) const {
    if (offset >= block.size()) return npos;
    const void* hit =
        ::memmem(block.data() + offset, block.size() - offset, text_.data(), text_.size());
    return hit == nullptr ? npos
                          : static_cast<std::size_t>(static_cast<const char*>(hit) - block.data());
  }

  static TextPosition positionOf(const LineReader& block, std::size_t offset) {
    const std::size_t k = block.lineAt(offset);
    return {block.firstLine() + k, offset - block.lineStart(k)};
  }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  bool stopped() const { return shared_.stop[part_].load(std::memory_order_relaxed); }
  void passed(std::size_t lines) {
    shared_.searched.fetch_add(lines, std::memory_order_relaxed);
    if (onBlock_) onBlock_();
  }

  const LineStore& store_;
  LineReader reader_;
  Shared& shared_;
  std::size_t part_;
  std::function<void()> onBlock_;
  bool matchCase_;
  std::string text_;
  bool foldText_ = false;
  bool foldPacked_ = false;
  bool skipPacked_ = false;
};

// The first place at or after `from` and before `until`.
std::optional<TextPosition> firstIn(Scanner& scanner, TextPosition from, TextPosition until) {
  std::optional<TextPosition> found;
  scanner.scan(from.line, until.line + 1, [&](const LineReader& block) {
    // Only the first block can start on the line of `from`.
    std::size_t offset = 0;
    if (block.firstLine() == from.line) offset = std::min(from.column, block.lineEnd(0) + 1);
    const std::size_t hit = scanner.next(block, offset);
    if (hit == Scanner::npos) return false;
    const TextPosition place = Scanner::positionOf(block, hit);
    if (place < until) found = place;
    return true;
  });
  return found;
}

// The last place at or after `from` and before `before`. Stretches of lines
// are searched forward, from the last back to the first; they grow as the
// search goes on without a find.
std::optional<TextPosition> lastIn(Scanner& scanner, std::size_t count, TextPosition from,
                                   TextPosition before) {
  std::size_t end = std::min(before.line + 1, count);
  std::size_t lines = std::size_t{1} << 12;
  while (end > from.line) {
    const std::size_t start = end - std::min(lines, end - from.line);
    std::optional<TextPosition> last;
    scanner.scan(start, end, [&](const LineReader& block) {
      for (std::size_t hit = scanner.next(block, 0); hit != Scanner::npos;
           hit = scanner.next(block, hit + 1)) {
        const TextPosition place = Scanner::positionOf(block, hit);
        if (place >= before) return true;
        if (place >= from) last = place;
      }
      return false;
    });
    if (last) return last;
    end = start;
    lines = std::min(lines * 2, std::size_t{1} << 18);
  }
  return std::nullopt;
}

// Searches between `from` and `until`, in parts of consecutive lines on
// threads of their own when there are many lines: forward the first part
// with a place wins, back the last, and the parts that can no longer win
// stop. Progress is told on the calling thread only.
std::optional<TextPosition> search(const LineStore& store, const TextSearch& search,
                                   TextPosition from, TextPosition until, bool forward,
                                   const SearchProgress& progress) {
  if (search.text.empty() || from >= until || store.count() == 0) return std::nullopt;
  const std::size_t first = from.line;
  const std::size_t end = std::min(until.line + 1, store.count());
  if (first >= end) return std::nullopt;
  const unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), mostThreads));
  const std::size_t parts = end - first >= linesForThreads ? cores : 1;

  Shared shared;
  shared.stop = std::make_unique<std::atomic<bool>[]>(parts);
  for (std::size_t k = 0; k < parts; ++k) shared.stop[k] = false;
  const auto report = [&] {
    if (progress) progress(shared.searched.load(std::memory_order_relaxed));
  };
  const auto runPart = [&](std::size_t k, std::function<void()> onBlock) {
    const std::size_t a = first + (end - first) * k / parts;
    const std::size_t b = first + (end - first) * (k + 1) / parts;
    const TextPosition partFrom = k == 0 ? from : TextPosition{a, 0};
    const TextPosition partUntil = k + 1 == parts ? until : TextPosition{b, 0};
    Scanner scanner(store, search, shared, k, std::move(onBlock));
    std::optional<TextPosition> found = forward
                                            ? firstIn(scanner, partFrom, partUntil)
                                            : lastIn(scanner, store.count(), partFrom, partUntil);
    // A place here makes the parts after it (forward) or before it (back) moot.
    if (found) {
      for (std::size_t j = 0; j < parts; ++j) {
        if (forward ? j > k : j < k) shared.stop[j] = true;
      }
    }
    return found;
  };
  if (parts == 1) return runPart(0, report);

  std::vector<std::future<std::optional<TextPosition>>> running;
  std::vector<std::optional<TextPosition>> found(parts);
  for (std::size_t k = 0; k < parts; ++k) {
    try {
      running.push_back(std::async(std::launch::async, runPart, k, std::function<void()>()));
    } catch (const std::system_error&) {
      // No thread to be had: this part here and now.
      std::promise<std::optional<TextPosition>> done;
      done.set_value(runPart(k, report));
      running.push_back(done.get_future());
    }
  }
  for (std::size_t k = 0; k < parts; ++k) {
    while (running[k].wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
      report();
    }
    found[k] = running[k].get();
  }
  report();
  if (forward) {
    for (const auto& place : found) {
      if (place) return place;
    }
  } else {
    for (auto place = found.rbegin(); place != found.rend(); ++place) {
      if (*place) return *place;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TextPosition> findForward(const LineStore& store, const TextSearch& search,
                                        TextPosition from, TextPosition until,
                                        const SearchProgress& progress) {
  return platform::search(store, search, from, until, true, progress);
}

std::optional<TextPosition> findBackward(const LineStore& store, const TextSearch& search,
                                         TextPosition from, TextPosition before,
                                         const SearchProgress& progress) {
  return platform::search(store, search, from, before, false, progress);
}

}  // namespace platform
