/*
 * Builds a map's name from its table slot or from a bare code, and derives line and caption texts
 * from it.
 */
#include "catalogue/namedmap.h"

#include "catalogue/canonicalcode.h"
#include "catalogue/mapidentity.h"

NamedMap cataloguedMap(const Catalogue& catalogue, int index) {
  return {catalogue.mapTable[index], catalogue.orderOfIndex(index), index,
          catalogue.numberInOrder(index), mapIdentity(catalogue, index)};
}

NamedMap uncataloguedMap(MapCode code, int order, int number) {
  NamedMap map{canonicalCode(code, codeBits(order)), order, 0, number, ""};
  // Uses the canonical code, not the argument, so every rotation or reflection gets the same name.
  map.identity = octalCode(map.code);
  if (number > 0) {
    map.identity += " (n=" + std::to_string(order) + " #" + std::to_string(number) + ")";
  }
  return map;
}

std::string mapName(const NamedMap& map) {
  // Either being nonzero means the identity already states the order.
  if (map.index != 0 || map.number != 0) return map.identity;
  return map.identity + " (n=" + std::to_string(map.order) + ")";
}

std::string mapCaption(const NamedMap& map) {
  return map.index != 0 ? map.identity + ": " + octalCode(map.code) : mapName(map);
}
