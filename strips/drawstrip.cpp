#include "strips/drawstrip.h"

#include "strips/normalisation.h"
#include "strips/paintstrip.h"
#include "strips/stripfaces.h"
#include "strips/striplist.h"

namespace {

constexpr const char* facePairNotFound = "Face pair not found!";

// The strip of the map at `index`, normalised when asked; false when its
// code makes no strip.
bool stripOf(const Catalogue& catalogue, int index, bool normalise, int& n, StripFaces& s) {
  n = catalogue.orderOfIndex(index);
  if (!buildStripFaces(catalogue.mapTable[index], n, s)) return false;
  if (normalise) normaliseStrip(s, n);
  return true;
}

}  // namespace

DrawingReport drawStrip(platform::Canvas* canvas, const Catalogue& catalogue, int index,
                        const StripStyle& style, int left, int right, int top, int bottom,
                        bool named) {
  DrawingReport report;
  // Only catalogue slots hold maps; the viewer never passes anything else.
  if (index < 1 || index > lastSlot) return report;
  int n = 0;
  StripFaces s;
  if (!stripOf(catalogue, index, style.normalise, n, s)) {
    report.lines.push_back(facePairNotFound);
    return report;
  }
  if (named) report.caption = stripCaption(catalogue, index, n, s);
  if (canvas != nullptr) paintStrip(*canvas, n, s, style, left, right, top, bottom);
  return report;
}

std::vector<std::string> listStrip(const Catalogue& catalogue, int index, bool normalise) {
  if (index < 1 || index > lastSlot) return {};
  int n = 0;
  StripFaces s;
  if (!stripOf(catalogue, index, normalise, n, s)) return {facePairNotFound};
  return stripListLines(catalogue, index, n, s);
}
