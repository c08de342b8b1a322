#pragma once
#include <string>

// Find map...: asks for a text naming a map, starting from the one asked
// for last, and finds it.
void findMap();

// Find map for a text already given: logs what the find has to say, and a
// map found is shown alone, as if chosen with the keys: its order and
// number go into Order to view and First in order to view, and Number to
// view becomes 1. A search through whole orders holds the windows busy.
void findMapCommand(const std::string& text);
