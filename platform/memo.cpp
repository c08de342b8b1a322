/*
 * Implements the selection, copying and searching of a text box over its line store. Positions are
 * stored as given and cut to the real text when it is copied. Changes to the selection go through
 * selectionMoved(), which a successful search reaches by way of select().
 */
#include "platform/memo.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/linereader.h"

namespace platform {

void Memo::clear() {
  lines.clear();
  anchor_ = caret_ = {};
  notify();
  selectionMoved();
}

void Memo::select(TextPosition anchor, TextPosition caret) {
  anchor_ = anchor;
  caret_ = caret;
  selectionMoved();
}

TextPosition Memo::end() const {
  // Without lines, count() - 1 would wrap around.
  if (lines.count() == 0) return {};
  return {lines.count() - 1, lines.line(lines.count() - 1).size()};
}

void Memo::selectAll() { select({}, end()); }

bool Memo::selectedText(std::string& text, std::size_t maxBytes) const {
  text.clear();
  const TextPosition from = selectionStart();
  const TextPosition to = std::min(selectionEnd(), end());
  if (from >= to) return true;
  LineReader reader(lines);
  std::size_t line = from.line;
  while (line <= to.line) {
    const std::size_t read = reader.read(line, to.line + 1);
    for (std::size_t k = 0; k < read; ++k, ++line) {
      const std::size_t start = reader.lineStart(k);
      const std::size_t length = reader.lineEnd(k) - start;
      // With lines "abc" and "de", a selection from {0, 1} to {1, 1} takes "bc" and the break,
      // then "d". A start column past the line's end takes just the break.
      const std::size_t first = line == from.line ? std::min(from.column, length) : 0;
      // A line the selection goes past includes its line break.
      const std::size_t last = line == to.line ? std::min(to.column, length) : length + 1;
      if (first >= last) continue;
      // The text never exceeds maxBytes before this test, so the subtraction below cannot wrap.
      if (text.size() + (last - first) > maxBytes) {
        text.append(reader.data() + start + first, maxBytes - text.size());
        return false;
      }
      text.append(reader.data() + start + first, last - first);
    }
  }
  return true;
}

Memo::FindResult Memo::find(const TextSearch& search, bool forward) {
  if (search.text.empty() || lines.count() == 0) return FindResult::notFound;
  const BusyScope busy;
  // Both rounds together go through every line once.
  const double total = static_cast<double>(lines.count());
  // The lines of the first round are carried over, so progress does not fall back when the second
  // begins.
  std::size_t firstRound = 0;
  bool secondRound = false;
  const SearchProgress progress = [&](std::size_t searched) {
    if (!secondRound) firstRound = searched;
    const std::size_t done = secondRound ? firstRound + searched : searched;
    application().progress(std::min(1.0, static_cast<double>(done) / total), "Searching");
  };
  const TextPosition start = selectionStart();
  const TextPosition stop{lines.count(), 0};
  std::optional<TextPosition> place;
  if (forward) {
    // One column past the selection's start skips the current match but still finds an overlapping
    // one: in "aaaa", "aa" at 0 is followed by "aa" at 1.
    const TextPosition from = hasSelection() ? TextPosition{start.line, start.column + 1} : caret_;
    place = findForward(lines, search, from, stop, progress);
    if (!place) {
      secondRound = true;
      // Ending at `from` includes the selected match itself, so a sole match is found again and
      // reported as wrapped.
      place = findForward(lines, search, {}, from, progress);
    }
  } else {
    const TextPosition until = hasSelection() ? start : caret_;
    place = findBackward(lines, search, {}, until, progress);
    if (!place) {
      secondRound = true;
      place = findBackward(lines, search, until, stop, progress);
    }
  }
  if (!place) return FindResult::notFound;
  select(*place, {place->line, place->column + search.text.size()});
  return secondRound ? FindResult::foundAfterWrapping : FindResult::found;
}

}  // namespace platform
