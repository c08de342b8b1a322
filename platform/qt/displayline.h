#pragma once
#include <QString>
#include <cstddef>
#include <string_view>
#include <vector>

namespace platform::qt {

// A line of the log as the view shows it: its tabs opened up to the next
// stop of 8 columns, as a terminal or an editor shows them, and one column
// for every other character (the log's font is fixed pitch). Places in the
// line are byte offsets of its UTF-8 text, as the memo keeps them.
class DisplayLine {
 public:
  static constexpr int tabStop = 8;

  explicit DisplayLine(std::string_view utf8);

  // The text with its tabs opened up.
  const QString& shown() const { return shown_; }
  int columns() const { return static_cast<int>(shown_.size()); }
  std::size_t bytes() const { return bytes_; }

  // The column where the character at this byte offset is shown (past the
  // end: the end).
  int columnOf(std::size_t byte) const;
  // The byte offset of the character boundary nearest to a column (a click
  // in a tab's first half goes before it).
  std::size_t byteAt(int column) const;
  // The boundary one character before or after a byte offset.
  std::size_t previous(std::size_t byte) const;
  std::size_t next(std::size_t byte) const;
  // The word (letters, digits and _) around a byte offset: its first and
  // one-past-last byte; empty when there is none.
  std::pair<std::size_t, std::size_t> wordAt(std::size_t byte) const;

 private:
  QString text_;
  QString shown_;
  std::size_t bytes_;
  // For each character of text_ and its end: where it starts in the UTF-8
  // text and in the shown columns.
  std::vector<std::size_t> byteOf_;
  std::vector<int> columnOf_;
};

}  // namespace platform::qt
