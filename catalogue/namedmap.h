#pragma once
#include <string>

#include "catalogue/catalogue.h"

// A map as a text names it, whether the table holds it or not: the fronts
// that draw, template or flex one map need its code and order, and a name
// for their lines and captions; the catalogue index only where there is one.
struct NamedMap {
  MapCode code = 0;  // its largest reading
  int order = 0;
  int index = 0;   // catalogue index; 0 for a map beyond the table
  int number = 0;  // within its order, from 1; 0 when not known
  // "#12 (n=7 #4)" for a catalogued map; a map beyond the table is named by
  // its code in octal, followed by "(n=21 #K)" when its number is known.
  std::string identity;
};

// The map at catalogue index `index`.
NamedMap cataloguedMap(const Catalogue& catalogue, int index);

// A map the table does not hold, from its code (any reading) and order.
NamedMap uncataloguedMap(MapCode code, int order, int number = 0);

// The map's name where nothing else says its order: the identity, followed
// by "(n=ORDER)" for a map beyond the table whose number is not known.
std::string mapName(const NamedMap& map);

// The caption of a map shown alone: "#12 (n=7 #4): 624" for a catalogued
// map; for one beyond the table its name, which holds its code already.
std::string mapCaption(const NamedMap& map);
