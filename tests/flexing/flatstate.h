#pragma once
#include <string>

#include "flexing/flexstate.h"
#include "flexing/leafband.h"

// Checks a flexagon lying flat as real paper must, apart from how the model
// got there: every leaf in the pile of its sector, once; the two leaves of
// every hinge agreeing where the hinge's ends lie, folded inside one pile or
// lying open across the line between two neighbouring sectors; no two
// hinges along one edge of a pile crossing, nor a hinge that leaves a pile
// starting inside a fold; open hinges across one line in the same order on
// both sides; and one face showing on each side. Returns what is wrong, or
// an empty text.
std::string flatFoldingFault(const LeafBand& band, const FlexState& s);
