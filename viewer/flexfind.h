#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

// The map a text names for flexing, as Find map reads it: a catalogued map,
// or a code (in any reading) of a map the catalogue does not hold, which is
// flexed from the code alone and named by its largest reading in octal.
struct FlexTarget {
  bool found = false;
  MapCode code = 0;
  int order = 0;
  int index = 0;  // 0 for a map beyond the catalogue
  std::string identity;
  // What Find map has to say before: maps sharing a strip, or why nothing
  // was found.
  std::vector<std::string> lines;
};

// The prompt of the Flex dialog.
extern const char* const flexPrompt;

FlexTarget findFlexTarget(const Catalogue& catalogue, const std::string& text,
                          const std::function<void(double, const std::string&)>& progress);

// "#INDEX", the text that names a catalogued map for the Flex dialog.
std::string flexTextFor(int index);
