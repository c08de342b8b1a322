#pragma once
#include "flexing/flexstate.h"
#include "flexing/leafband.h"
#include "templates/foldingplan.h"

// Folds the printed band into its hexagon leaf by leaf, as the template's
// recipe says: the plan's folds in their order, then the two pairs whose
// touching faces show the face that hides, and last the band closed where its
// ends lie on each other. The result is the flexagon as the paper model
// starts, the printed fronts of the band as it lay on the table looking up.
// The places are turned so that the first leaf lies in sector 0. False when
// the plan does not fold these leaves flat into six piles round one point.
bool foldByPlan(const LeafBand& band, const FoldingPlan& plan, FlexState& start);
