#pragma once
#include <functional>
#include <string>

#include "catalogue/catalogue.h"
#include "viewer/findnamedmap.h"

// Find map for a front end that keeps no Generate of its own (the command
// line, Python): generates into catalogue the orders the text needs, up to
// the order of the map it names (or, for a catalogue index, the order that
// index lies in), then finds the maps as findNamedMap does. A code beyond
// the table is taken from the code, and a map numbered past the table's end
// (20/K, 21/K) is found by scanning its order.
MapFinding findNamedMapOnDemand(
    Catalogue& catalogue, const std::string& text,
    const std::function<void(double, const std::string&)>& progress = {});
