/*
 * Turns a UTF-8 line into its shown text and translates between byte offsets and columns. The
 * constructor walks the decoded text once and fills two parallel tables, with one entry per UTF-16
 * unit and one for the end. The other methods search these tables by halving, which relies on both
 * being in rising order.
 */
#include "platform/qt/displayline.h"

#include <algorithm>

namespace platform::qt {

namespace {

// Bytes of the UTF-8 form of a UTF-16 unit; a surrogate pair makes four.
std::size_t utf8Length(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80) return 1;
  if (u < 0x800) return 2;
  if (c.isSurrogate()) return 2;
  return 3;
}

bool inWord(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

DisplayLine::DisplayLine(std::string_view utf8)
    : text_(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))),
      bytes_(utf8.size()) {
  byteOf_.reserve(static_cast<std::size_t>(text_.size()) + 1);
  columnOf_.reserve(byteOf_.capacity());
  std::size_t byte = 0;
  for (QChar c : text_) {
    byteOf_.push_back(byte);
    columnOf_.push_back(static_cast<int>(shown_.size()));
    byte += utf8Length(c);
    if (c == QLatin1Char('\t')) {
      // Fills up to the next stop: after 3 columns a tab adds 5 spaces, after 8 it adds 8, so it
      // is at least one column wide.
      shown_.append(QString(tabStop - shown_.size() % tabStop, QLatin1Char(' ')));
    } else {
      shown_.append(c);
    }
  }
  byteOf_.push_back(byte);
  columnOf_.push_back(static_cast<int>(shown_.size()));
}

int DisplayLine::columnOf(std::size_t byte) const {
  // An offset inside a character's bytes gives the column of the next entry, not of that
  // character.
  const auto it = std::lower_bound(byteOf_.begin(), byteOf_.end(), byte);
  if (it == byteOf_.end()) return columnOf_.back();
  return columnOf_[static_cast<std::size_t>(it - byteOf_.begin())];
}

std::size_t DisplayLine::byteAt(int column) const {
  // The first character that starts at or after the column, or the one
  // before it when the column lies nearer to that one's start.
  const auto it = std::lower_bound(columnOf_.begin(), columnOf_.end(), column);
  if (it == columnOf_.end()) return byteOf_.back();
  std::size_t k = static_cast<std::size_t>(it - columnOf_.begin());
  // For a tab over columns 0 to 8, column 3 goes before it (3 < 5); column 4 is a tie and goes
  // after it.
  if (k > 0 && column - columnOf_[k - 1] < columnOf_[k] - column) --k;
  return byteOf_[k];
}

std::size_t DisplayLine::previous(std::size_t byte) const {
  const auto it = std::lower_bound(byteOf_.begin(), byteOf_.end(), byte);
  if (it == byteOf_.begin()) return 0;
  std::size_t k = static_cast<std::size_t>(it - byteOf_.begin()) - 1;
  // Both halves of a surrogate pair make one character.
  if (k > 0 && text_[static_cast<qsizetype>(k)].isLowSurrogate()) --k;
  return byteOf_[k];
}

std::size_t DisplayLine::next(std::size_t byte) const {
  const auto it = std::upper_bound(byteOf_.begin(), byteOf_.end(), byte);
  if (it == byteOf_.end()) return byteOf_.back();
  std::size_t k = static_cast<std::size_t>(it - byteOf_.begin());
  // The end entry of byteOf_ has no character in text_, hence the size check.
  if (k < static_cast<std::size_t>(text_.size()) &&
      text_[static_cast<qsizetype>(k)].isLowSurrogate())
    ++k;
  return byteOf_[k];
}

std::pair<std::size_t, std::size_t> DisplayLine::wordAt(std::size_t byte) const {
  const auto it = std::upper_bound(byteOf_.begin(), byteOf_.end(), byte);
  qsizetype k = static_cast<qsizetype>(it - byteOf_.begin()) - 1;
  qsizetype first = k;
  qsizetype last = k;
  while (first > 0 && inWord(text_[first - 1])) --first;
  while (last < text_.size() && inWord(text_[last])) ++last;
  // The search grows both ways, so a place just after a word still finds it: in "ab cd" byte 2
  // gives 0 and 2.
  if (first == last) return {byte, byte};
  return {byteOf_[static_cast<std::size_t>(first)], byteOf_[static_cast<std::size_t>(last)]};
}

}  // namespace platform::qt
