#pragma once
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/namedmap.h"

// The map a MAP argument names, catalogued or not: the first Find map finds,
// a code of a map beyond the table, or a map numbered past the table's end
// (found by scanning its order), the catalogue generated as far as the text
// needs. With none, a CliFailure carrying Find map's line.
NamedMap resolveMap(Catalogue& catalogue, const std::string& text);
