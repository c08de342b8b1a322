/*
 * Turns a map's code into folded leaves: strip, folding plan, laid-out band, start state.
 */
#include "flexing/flexagon.h"

#include "flexing/foldedhexagon.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"
#include "strips/stripgeometry.h"
#include "templates/foldingplan.h"

bool foldFlexagon(MapCode code, int n, bool normalise, Flexagon& flexagon) {
  StripFaces strip{};
  if (!buildStripFaces(code, n, strip)) return false;
  if (normalise) normaliseStrip(strip, n);
  completeStrip(strip, n);
  const FoldingPlan plan = planFolding(strip, n);
  if (!plan.found) return false;
  // Laid out from the plan's band, not from the strip, since the plan decides where the band is
  // cut and foldByPlan follows that same plan.
  flexagon.band = layOutLeaves(plan.band);
  return foldByPlan(flexagon.band, plan, flexagon.start);
}
