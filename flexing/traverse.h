#pragma once
#include <string>
#include <vector>

#include "flexing/flexnotation.h"
#include "flexing/flexstate.h"
#include "flexing/leafband.h"
#include "flexing/triangulation.h"

// Where the flexagon is: how its leaves lie and the corner a pinch would
// open at.
struct FlexPosition {
  FlexState state;
  int corner = 0;
};

// True when b is a, turned in its plane by some sixths, with its corner
// turned along up to an even number of corners: the same flexagon showing
// the same faces, where a pinch at the corner opens the same way. The leaves
// of a hexaflexagon repeat every third of a turn, so one pass of the
// Tuckerman traverse may bring them back turned.
bool sameUpToTurn(const FlexPosition& a, const FlexPosition& b);

// One step of the Tuckerman traverse: a pinch flex at the corner when the
// flexagon opens there, else the corner moved on by one (>).
Flex traverseStep(const LeafBand& band, FlexPosition& at);

// The Tuckerman traverse from a position: steps until the flexagon is back
// where it started (up to a turn, as above), without the moves after its last
// pinch, which change nothing but the corner. Every state it passes and every
// face it shows, in the order it first meets them, the start first.
struct Traverse {
  std::vector<Flex> flexes;
  int pinches = 0;
  std::vector<FacePair> states;  // top, then bottom, as first met
  int faces = 0;
  bool closed = false;  // false only if it never came back within its bound
};
Traverse tuckermanTraverse(const LeafBand& band, const FlexPosition& start);
