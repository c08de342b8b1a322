#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "strips/findquery.h"

// Every map a typed text can name, each with the reading that found it. A
// text of zeros and ones can be a whole paper strip, a third of one and a
// code's bits at once: all of them are searched, so that a likelier reading
// is never hidden behind another that happened to match.

struct MapMatch {
  int index = 0;        // catalogue index
  std::string reading;  // how the text was read to find it: "a whole strip", "a code's bits"
};

struct MapMatches {
  // Best reading first (a whole strip, one with its glue tab, a one-third
  // strip, a code), in catalogue order within one; a map found by several
  // readings is listed once, by the best.
  std::vector<MapMatch> matches;
  int readings = 0;     // how many ways the text was read
  std::string note;     // how the text was taken, when that needs saying (a glue tab counted)
  std::string failure;  // when nothing matched: "Not found: ...", saying what is wrong
};

// Hears how far a search through whole orders is, 0 to 1, and what it searches.
// A typed text as the lines that answer it echo it: cut so a line stays a
// line, with what is no text shown visibly.
std::string echoedText(const std::string& text);

using MatchProgress = std::function<void(double, const std::string&)>;

// A text as Find map takes it: #INDEX, ORDER/NUMBER, a code in octal or as
// bits, strip digits with or without face numbers (see parseFindQuery).
MapMatches matchMapText(const Catalogue& catalogue, const std::string& text,
                        const MatchProgress& progress);

// A paper flexagon's strip as "Identify a flexagon..." takes it: its
// digits, and the numbers on the fronts and on the backs of its triangles
// (both may be empty), each with any separators (see parsePaperStrip).
MapMatches identifyPaperStrip(const Catalogue& catalogue, const std::string& digits,
                              const std::string& front, const std::string& back,
                              const MatchProgress& progress);

// The same for a text already read.
MapMatches matchQuery(const Catalogue& catalogue, const FindQuery& query,
                      const MatchProgress& progress);
