#pragma once
#include <string>

#include "catalogue/catalogue.h"
#include "platform/canvas.h"
#include "viewer/viewstate.h"

// The tip for a pointer resting on the paint box at x, y over the view drawn
// there: the map of the cell under it as "#INDEX (n=ORDER #NUMBER): OCTAL",
// and with Strips the strip's digits as its caption shows them. The cells
// are those a middle click takes; `area` gets the one pointed at. Empty
// where no map is shown.
std::string mapHintAt(const Catalogue& catalogue, const ViewState& view, int x, int y,
                      platform::Rect& area);
