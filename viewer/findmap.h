#pragma once
#include <string>

// Find map...: asks for a text naming a map (by index, by order and number,
// by a code in any reading, or by strip digits with or without face numbers)
// and shows the map it finds alone, as if chosen with the keys.
void findMap();

// The same for a text already given. One map found is shown: its order and
// number go into Order to view and First in order to view, Number to view
// becomes 1, and "Found: #INDEX (n=ORDER #NUMBER)" is logged. Several maps
// sharing a strip are listed in the Messages window and the first is shown.
// What cannot be found is one line saying why.
void findMapText(const std::string& text);

// The text the dialog starts with: the one asked for last.
extern std::string lastFindText;
