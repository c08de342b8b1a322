#pragma once
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

// The catalogue indices Find map finds for text, the map it shows first,
// the catalogue generated as far as the text needs; with none, a CliFailure
// carrying Find map's line. `notes` gets what Find map adds (how a text was
// read).
std::vector<int> findMaps(Catalogue& catalogue, const std::string& text,
                          std::vector<std::string>& notes);

// The map a MAP argument names: the first Find map finds.
int resolveMap(Catalogue& catalogue, const std::string& text);
