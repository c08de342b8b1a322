#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

// The prompt of the Find map dialog: each line an example and what it finds.
extern const char* const findPrompt;

// What Find map has to say and to show.
struct FindOutcome {
  std::vector<std::string> lines;  // for the Messages window, before the map is shown
  int found = 0;  // catalogue index of the map to show alone, 0 when none was found
  std::vector<int> matches;  // every map found, the one shown first
  std::vector<std::string> linesAfter;  // once it is shown
};

// Find map for a text naming a map: by index (#12), by order and number
// (9/8), by a code in any reading (624, 624o, 110010100), or by strip
// digits with or without face numbers. One map found is shown, after
// "Found: #INDEX (n=ORDER #NUMBER)"; several maps sharing a strip are listed
// and the first is shown. What cannot be found is one line saying why.
// `progress` hears how far a search through a whole order is, 0 to 1, and
// which order it searches.
FindOutcome findMapText(const Catalogue& catalogue, const std::string& text,
                        const std::function<void(double, const std::string&)>& progress);
