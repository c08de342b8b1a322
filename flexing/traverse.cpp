/*
 * Runs the Tuckerman traverse by trying a pinch at the current corner and moving on one corner
 * when it fails. Pinched positions are recorded by the faces they show, and the loop ends once one
 * matches the start.
 */
#include "flexing/traverse.h"

#include <algorithm>

#include "flexing/pinchflex.h"
#include "platform/bitcount.h"

namespace {

FacePair facesOf(const LeafBand& band, const FlexState& s) {
  return {topFace(band, s, 0), bottomFace(band, s, 0)};
}

}  // namespace

// Leaf 0 is the marker: the sectors between its two places give the turn to try. With by = 1, b's
// corner 3 goes back to 2, which fits a corner 0 but not 1.
bool sameUpToTurn(const FlexPosition& a, const FlexPosition& b) {
  if (a.state.count != b.state.count) return false;
  const int by = cornerAfter(sectorOf(b.state, 0), -sectorOf(a.state, 0));
  if (cornerAfter(b.corner, -by) % 2 != a.corner % 2) return false;
  FlexState turned = a.state;
  turnInPlane(turned, by);
  return turned == b.state;
}

Flex traverseStep(const LeafBand& band, FlexPosition& at) {
  // One state can be both input and output here because pinchFlex assigns its result last.
  if (pinchFlex(band, at.state, at.corner, at.state)) return Flex::Pinch;
  at.corner = cornerAfter(at.corner, 1);
  return Flex::NextCorner;
}

Traverse tuckermanTraverse(const LeafBand& band, const FlexPosition& start) {
  Traverse t;
  std::uint32_t faces = 0;
  const auto meet = [&](const FlexState& s) {
    const FacePair shown = facesOf(band, s);
    const auto same = [&](const FacePair& p) {
      return (p.a == shown.a && p.b == shown.b) || (p.a == shown.b && p.b == shown.a);
    };
    if (std::none_of(t.states.begin(), t.states.end(), same)) t.states.push_back(shown);
    // Face f sets bit f, so face numbers must stay below 32.
    faces |= 1u << shown.a | 1u << shown.b;
  };
  meet(start.state);
  const FacePair startFaces = facesOf(band, start.state);
  FlexPosition at = start;
  // Each pass pinches 3(n-2) times and moves n times; a flexagon that never
  // opens would only move.
  const int bound = 8 * band.count;
  for (int step = 0; step < bound; ++step) {
    const Flex flex = traverseStep(band, at);
    t.flexes.push_back(flex);
    if (flex == Flex::Pinch) {
      ++t.pinches;
      meet(at.state);
    }
    // Without the pinch count, two moves alone would pass as a return: same state, same parity of
    // corner.
    if (t.pinches > 0 && facesOf(band, at.state) == startFaces && sameUpToTurn(start, at)) {
      t.closed = true;
      break;
    }
  }
  while (!t.flexes.empty() && t.flexes.back() != Flex::Pinch) t.flexes.pop_back();
  t.faces = platform::bitCount(faces);
  return t;
}
