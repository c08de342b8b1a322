#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/namedmap.h"

// The maps a text names, as Find map reads it, for the commands that take
// one map to draw, template or flex: catalogued maps, or a code (in any
// reading) of a map the catalogue does not hold, which is drawn, folded and
// flexed from the code alone.
struct MapFinding {
  std::vector<NamedMap> maps;  // every map found, the one to take first; none when nothing
  // What Find map has to say before: maps sharing a strip, or why nothing
  // was found.
  std::vector<std::string> lines;
  // One per map, as lists of matches show it: Find map's match line for a
  // catalogued map, the caption of one beyond the table.
  std::vector<std::string> matchLines;
  std::vector<std::string> linesAfter;  // Find map's, once a map is shown

  bool found() const { return !maps.empty(); }
  const NamedMap& map() const { return maps.front(); }
};

MapFinding findNamedMap(const Catalogue& catalogue, const std::string& text,
                        const std::function<void(double, const std::string&)>& progress);
