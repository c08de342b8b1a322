#pragma once
#include "catalogue/mapcode.h"

// Maps the flexing tests open by their code and order.
struct MapOf {
  MapCode code;
  int order;
};
constexpr MapOf trihexaflexagon{0, 3};
constexpr MapOf hexahexaflexagon{06314, 6};
