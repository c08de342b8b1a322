#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace platform {

// One thing the help explains: a term (a mark of the pictures, a key) and
// what it means, and for a mark a small drawing of it.
struct HelpEntry {
  std::string term;
  std::string text;
  // Draws the mark into a box of sampleWidth x sampleHeight units of
  // `scale` pixels each (white already); empty for an entry without one.
  std::function<void(Canvas& canvas, int scale)> sample;
};

struct HelpSection {
  std::string heading;
  std::string intro;
  std::vector<HelpEntry> entries;
};

// Help that the program writes and the realisation shows.
struct HelpDocument {
  static constexpr int sampleWidth = 64;
  static constexpr int sampleHeight = 28;

  std::string caption;
  std::vector<HelpSection> sections;
};

// The document as plain text: headings, then "term: text" lines.
std::string helpText(const HelpDocument& document);

}  // namespace platform
