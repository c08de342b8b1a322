#pragma once
#include <string>
#include <vector>

#include "templates/foldingtemplate.h"

// Maps to make templates of: every catalogued map up to an order, and
// samples of large orders grown the way generation grows them.
struct MapCase {
  std::string identity;
  MapCode code;
  int order;
};

// Every map of the catalogue from order 3 to lastOrder, generated once per
// test program.
const std::vector<MapCase>& cataloguedMaps(int lastOrder);

// `count` maps of order n, each grown from the order-3 map by attaching
// faces at open walk positions picked at random, and kept under their
// largest reading as the catalogue keeps them. The same seed gives the same maps.
std::vector<MapCase> sampledMaps(int n, int count, unsigned seed);

TemplateMap templateMapOf(const MapCase& m, bool normalise);
