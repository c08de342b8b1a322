/*
 * Supplies the maps that template tests run on, from two sources. One runs the generator up to an
 * order and keeps the result in a static list; the other grows random rows of marks, packs them
 * into codes and keeps those that strip faces can be built from.
 */
#include "templatecases.h"

#include <random>

#include "catalogue/catalogue.h"
#include "catalogue/generation.h"
#include "catalogue/mapidentity.h"
#include "strips/stripfaces.h"

const std::vector<MapCase>& cataloguedMaps(int lastOrder) {
  static std::vector<MapCase> maps;
  static int generated = 0;
  // A higher order rebuilds the list in place, so references from earlier calls see the new
  // contents; a lower one gets the list as it stands.
  if (generated < lastOrder) {
    Catalogue catalogue;
    GenerationSettings settings;
    settings.lastOrder = [lastOrder] { return lastOrder; };
    GenerationListener quiet;
    generateMaps(catalogue, settings, quiet);
    maps.clear();
    for (int index = 1; index <= catalogue.orderLast[lastOrder]; ++index) {
      maps.push_back({mapIdentity(catalogue, index), catalogue.mapTable[index],
                      catalogue.orderOfIndex(index)});
    }
    generated = lastOrder;
  }
  return maps;
}

namespace {

// The largest of the code's readings: from any of its bits, either way round.
MapCode largestReading(MapCode code, int bits) {
  const MapCode mask = (MapCode{1} << bits) - 1;
  MapCode best = 0;
  for (MapCode reading : {code, reverseBits(code, bits - 1)}) {
    for (int r = 0; r < bits; ++r) {
      // Rotates left by one within the mask: of four bits, 0011 becomes 0110. The last turn
      // restores the start, so that is compared too.
      reading = ((reading << 1) | (reading >> (bits - 1))) & mask;
      best = std::max(best, reading);
    }
  }
  return best;
}

}  // namespace

std::vector<MapCase> sampledMaps(int n, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<MapCase> maps;
  while (static_cast<int>(maps.size()) < count) {
    // The walk's marks, highest bit first: an open position (0) becomes
    // 1 0 0 1 when a face is attached there.
    std::vector<int> marks = {0, 0, 0};
    for (int order = 3; order < n; ++order) {
      std::vector<int> open;
      for (int p = 0; p < static_cast<int>(marks.size()); ++p) {
        if (marks[p] == 0) open.push_back(p);
      }
      const int p = open[std::uniform_int_distribution<int>(0, open.size() - 1)(random)];
      marks[p] = 1;
      // Each attachment adds three marks, so order n ends with 3 + 3(n - 3) = 3n - 6 of them.
      marks.insert(marks.begin() + p + 1, {0, 0, 1});
    }
    MapCode code = 0;
    for (int mark : marks) code = code << 1 | static_cast<MapCode>(mark);
    code = largestReading(code, 3 * n - 6);
    StripFaces s;
    if (!buildStripFaces(code, n, s)) continue;
    maps.push_back(
        {"#" + std::to_string(maps.size() + 1) + " (n=" + std::to_string(n) + ")", code, n});
  }
  return maps;
}

TemplateMap templateMapOf(const MapCase& m, bool normalise) {
  return {m.identity, m.code, m.order, normalise};
}
