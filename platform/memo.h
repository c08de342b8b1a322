#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/control.h"
#include "platform/font.h"
#include "platform/linesearch.h"
#include "platform/linestore.h"

namespace platform {

// A multi-line text box that the program appends to and the user reads,
// selects in, searches and clears.
class Memo : public Control {
 public:
  Memo(std::string name, Bounds bounds) : Control(std::move(name), bounds) {
    font.name = "Courier New";
  }

  Font font;
  LineStore lines;

  void add(std::string_view text) {
    lines.add(text);
    notify();
  }
  void addPacked(const PackedLine& line) {
    lines.addPacked(line);
    notify();
  }
  // Forgets every line and the selection.
  void clear();

  // The selection runs from the anchor, where it was begun, to the caret,
  // where it ends now; it is empty where they meet. A column past the end
  // of its line stands for the end of the line.
  TextPosition anchor() const { return anchor_; }
  TextPosition caret() const { return caret_; }
  TextPosition selectionStart() const { return std::min(anchor_, caret_); }
  TextPosition selectionEnd() const { return std::max(anchor_, caret_); }
  bool hasSelection() const { return anchor_ != caret_; }
  void select(TextPosition anchor, TextPosition caret);
  void selectAll();
  // The end of the last line.
  TextPosition end() const;

  // The selected text, its lines joined by '\n'. False, with `text` cut
  // short, when it would be longer than maxBytes.
  bool selectedText(std::string& text, std::size_t maxBytes = SIZE_MAX) const;

  enum class FindResult { found, foundAfterWrapping, notFound };
  // Looks for the text after the start of the selection (or from the caret
  // when nothing is selected), or before it, going round from the other end
  // of the lines when it gets to one, and selects what it finds. A long
  // search holds the windows busy and reports its progress.
  FindResult find(const TextSearch& search, bool forward);

  // Told when the selection has changed.
  std::function<void()> selectionChanged;

 private:
  void selectionMoved() {
    if (selectionChanged) selectionChanged();
  }

  TextPosition anchor_;
  TextPosition caret_;
};

}  // namespace platform
