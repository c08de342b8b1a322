#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "viewer/mapmatches.h"

// The prompt of the Find map dialog: each line an example and what it finds.
extern const char* const findPrompt;

// What Find map has to say and to show.
struct FindOutcome {
  std::vector<std::string> lines;  // for the Messages window, before the map is shown
  int found = 0;  // catalogue index of the map to show alone, 0 when none was found
  std::vector<int> matches;  // every map found, the one shown first
  // The same as lines: "#INDEX (n=ORDER #NUMBER): OCTAL", with the reading
  // that found each when the text could be read more than one way.
  std::vector<std::string> matchLines;
  std::vector<std::string> linesAfter;  // once it is shown
};

// A map found, as lists of matches show it: "#INDEX (n=ORDER #NUMBER): OCTAL",
// followed by the reading that found it when the text had several.
std::string matchLine(const Catalogue& catalogue, const MapMatch& match, bool withReading);

// What Find map says of the matches of `text`: the best is shown, after
// "Found: #INDEX (n=ORDER #NUMBER)"; several are listed first, with the
// reading of each when the text could be read more than one way. What
// cannot be found is one line saying why.
FindOutcome findOutcomeOf(const Catalogue& catalogue, const std::string& text,
                          const MapMatches& found);

// Find map for a text naming a map: by index (#12), by order and number
// (9/8), by a code in any reading (624, 624o, 110010100), or by strip
// digits with or without face numbers.
// `progress` hears how far a search through a whole order is, 0 to 1, and
// which order it searches.
FindOutcome findMapText(const Catalogue& catalogue, const std::string& text,
                        const std::function<void(double, const std::string&)>& progress);
