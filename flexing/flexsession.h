#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/mapcode.h"
#include "flexing/flexagon.h"
#include "flexing/flexnotation.h"
#include "flexing/traverse.h"

// An open flexagon as the Flexagon window, the replay verbs, the command line
// and Python drive it: where it is, what it has shown, and the flexes that
// brought it there, with undo and redo.
struct FlexSession {
  MapCode code = 0;
  int order = 0;
  Flexagon flexagon;
  FlexPosition start;
  FlexPosition at;
  // The states in the order the Tuckerman traverse from the start first
  // meets them (top, then bottom, as it meets them): state k is states[k-1].
  std::vector<FacePair> states;
  std::vector<bool> visited;     // per state, since the start or Reset
  std::uint32_t facesSeen = 0;   // bit f for face f
  // The flexes since the start or Reset, and the positions before and after
  // each; `done` of them are in effect, the rest can be redone.
  std::vector<Flex> flexes;
  std::vector<FlexPosition> positions;
  std::size_t done = 0;
};

// Folds the order-n map with this code as its template folds it (normalised
// when the template is) and starts where the recipe ends, at the first corner
// where the flexagon opens. False when the code is no map of order n or its
// strip does not fold.
bool openFlexSession(MapCode code, int n, bool normalise, FlexSession& session);

// One flex. A pinch (P or P') where the flexagon does not open is refused:
// false, and nothing changes. Redo is lost once a flex is made.
bool applyFlex(FlexSession& session, Flex flex);

// Flexes in turn until one is refused; how many were made, and whether all.
struct AppliedFlexes {
  int made = 0;
  bool refused = false;
};
AppliedFlexes applyFlexes(FlexSession& session, const std::vector<Flex>& flexes);

bool undoFlex(FlexSession& session);
bool redoFlex(FlexSession& session);
// Back to the start; the states visited and the faces seen start afresh.
void resetFlexSession(FlexSession& session);

// The flexes in effect, in the notation.
std::string sequenceSoFar(const FlexSession& session);

// What shows: the face on top and the face below.
FacePair shownFaces(const FlexSession& session);

// One of the six triangles seen from above (or below): its sector, the leaf
// and the face it shows.
struct SeenTriangle {
  int sector;
  int leaf;
  int face;
};
std::vector<SeenTriangle> seenTriangles(const FlexSession& session, bool fromAbove);

// The corners where a pinch flex opens now (0 to 5, counter-clockwise as
// seen from above).
std::vector<int> openCorners(const FlexSession& session);

// Where the glued joint (tab A) lies now: the places of its two ends.
HingePlace gluedJoint(const FlexSession& session);

// The number of the state that shows (1 to 2n-3), and how many faces have
// shown so far.
int stateNumber(const FlexSession& session);
int facesSeenCount(const FlexSession& session);

// Where the state that shows lies on the map's walk: the walk positions p
// whose step joins faces[p-1] and faces[p] (as the strips number the walk),
// one for a side of the polygon, two for a diagonal. The Tuckerman traverse
// passes the states in the walk's order, one position a pinch.
std::vector<int> walkPositions(const FlexSession& session);

// The Tuckerman traverse from where the flexagon is now.
Traverse traverseFromHere(const FlexSession& session);

// A shortest sequence of flexes (P, P', >, < and ^ each count one) that
// brings the flexagon from where it is to state k as the table lists it (the
// same face on top); empty when it shows already.
std::vector<Flex> shortestSequenceTo(const FlexSession& session, int k);
