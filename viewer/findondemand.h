#pragma once
#include <functional>
#include <string>

#include "catalogue/catalogue.h"
#include "viewer/findmap.h"

// Find map for a front end that keeps no Generate of its own (the command
// line, Python): generates into catalogue the orders the text needs, up to
// the order of the map it names (or, for a catalogue index, the order that
// index lies in), then finds as Find map does.
FindOutcome findMapOnDemand(Catalogue& catalogue, const std::string& text,
                            const std::function<void(double, const std::string&)>& progress = {});
