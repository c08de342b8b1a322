#include "platform/linesearch.h"

#include <string.h>

#include <algorithm>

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

// Goes through lines a block of text at a time, passing by packed lines
// when none of them can hold the text.
class Scanner {
 public:
  Scanner(const LineStore& store, const TextSearch& search, const SearchProgress& progress)
      : store_(store),
        reader_(store),
        progress_(progress),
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
  // until it returns true; whether it did.
  template <typename Look>
  bool scan(std::size_t first, std::size_t end, Look look) {
    end = std::min(end, store_.count());
    std::size_t line = first;
    while (line < end) {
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
  void passed(std::size_t lines) {
    searched_ += lines;
    if (progress_) progress_(searched_);
  }

  const LineStore& store_;
  LineReader reader_;
  const SearchProgress& progress_;
  bool matchCase_;
  std::string text_;
  bool foldText_ = false;
  bool foldPacked_ = false;
  bool skipPacked_ = false;
  std::size_t searched_ = 0;
};

}  // namespace

std::optional<TextPosition> findForward(const LineStore& store, const TextSearch& search,
                                        TextPosition from, TextPosition until,
                                        const SearchProgress& progress) {
  if (search.text.empty() || from >= until) return std::nullopt;
  Scanner scanner(store, search, progress);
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

std::optional<TextPosition> findBackward(const LineStore& store, const TextSearch& search,
                                         TextPosition from, TextPosition before,
                                         const SearchProgress& progress) {
  if (search.text.empty() || from >= before || store.count() == 0) return std::nullopt;
  Scanner scanner(store, search, progress);
  // Stretches of lines are searched forward, from the last back to the first;
  // they grow as the search goes on without a find.
  std::size_t end = std::min(before.line + 1, store.count());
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

}  // namespace platform
