/*
 * Turns a map into its folding strip and either paints it or lists it as text. The two drawStrip
 * forms differ in where code and order come from, a catalogue index or a NamedMap, and then both
 * build the faces through stripOf before captioning and painting. What there is to say goes back
 * in a DrawingReport, so nothing here touches a window other than through the canvas passed in.
 */
#include "strips/drawstrip.h"

#include "strips/normalisation.h"
#include "strips/paintstrip.h"
#include "strips/stripfaces.h"
#include "strips/striplist.h"

namespace {

constexpr const char* facePairNotFound = "Face pair not found!";

// The strip of the map of code and order n, normalised when asked; false
// when its code makes no strip.
bool stripOf(MapCode code, int n, bool normalise, StripFaces& s) {
  // Normalising works on faces already built, so a failed build returns before it, and callers
  // must not use s then.
  if (!buildStripFaces(code, n, s)) return false;
  if (normalise) normaliseStrip(s, n);
  return true;
}

bool stripOf(const Catalogue& catalogue, int index, bool normalise, int& n, StripFaces& s) {
  n = catalogue.orderOfIndex(index);
  // n is set before the strip is built, because the build and the later caption and painting all
  // need the order.
  return stripOf(catalogue.mapTable[index], n, normalise, s);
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
  // Without a canvas the strip is still built, so the caption and the failure line come out the
  // same as when drawing.
  if (canvas != nullptr) paintStrip(*canvas, n, s, style, left, right, top, bottom);
  return report;
}

DrawingReport drawStrip(platform::Canvas* canvas, const NamedMap& map, const StripStyle& style,
                        int left, int right, int top, int bottom, bool named) {
  DrawingReport report;
  StripFaces s;
  if (!stripOf(map.code, map.order, style.normalise, s)) {
    report.lines.push_back(facePairNotFound);
    return report;
  }
  if (named) report.caption = stripCaption(map, s);
  if (canvas != nullptr) paintStrip(*canvas, map.order, s, style, left, right, top, bottom);
  return report;
}

std::vector<std::string> listStrip(const Catalogue& catalogue, int index, bool normalise) {
  // An index outside 1..lastSlot gives no lines at all, unlike a strip that cannot be built, which
  // gives one.
  if (index < 1 || index > lastSlot) return {};
  int n = 0;
  StripFaces s;
  if (!stripOf(catalogue, index, normalise, n, s)) return {facePairNotFound};
  return stripListLines(catalogue, index, n, s);
}
