#pragma once
#include <functional>
#include <string>

#include "viewer/mapmatches.h"

// Find map...: asks for a text naming a map, starting from the one asked
// for last, and finds it; while nothing is found the dialog says why and
// asks again.
void findMap();

// Find map for a text already given: logs what the find has to say, and a
// map found is shown alone (see showFoundMap). A search through whole
// orders holds the windows busy. Returns why nothing was found, or nothing.
std::string findMapCommand(const std::string& text);

// Shows a map alone, as if chosen with the keys: its order and number go
// into Order to view and First in order to view, and Number to view becomes 1.
void showFoundMap(int index);

// Runs a search, holding the windows busy with a progress bar from its
// first report of progress on.
MapMatches searchWithProgress(const std::function<MapMatches(const MatchProgress&)>& search);
