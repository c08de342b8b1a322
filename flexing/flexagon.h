#pragma once
#include "catalogue/mapcode.h"
#include "flexing/flexstate.h"
#include "flexing/leafband.h"

// A map's flexagon as the template folds it: its leaves, and the state the
// folding recipe ends in. The template plans its folding at run time (where
// the band is cut, which faces fold away in which order), so the start state
// is found the same way, never kept.
struct Flexagon {
  LeafBand band;
  FlexState start;
};

// Builds the complete strip of the order-n map with this code (normalised
// when the template is), plans its folding as the template does and folds
// the leaves accordingly. False when the code is no map of order n or its
// strip does not fold.
bool foldFlexagon(MapCode code, int n, bool normalise, Flexagon& flexagon);
