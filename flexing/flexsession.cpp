/*
 * Drives one folded flexagon through flexes and keeps the history of its positions. Opening folds
 * the map, picks a corner, lists the states from a traverse and ends in a reset, so it must
 * succeed before the other calls mean anything. A flex adds a new position to the history and
 * marks what now shows; undo and redo only move `done` along that history. Between calls `at`
 * equals positions[done], and positions holds one entry more than flexes.
 */
#include "flexing/flexsession.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "flexing/pinchflex.h"
#include "platform/bitcount.h"
#include "strips/stripfaces.h"

namespace {

// A pair matches in either order, so a state still counts as the same one after the flexagon is
// turned over.
bool sameState(const FacePair& state, const FacePair& shown) {
  return (state.a == shown.a && state.b == shown.b) || (state.a == shown.b && state.b == shown.a);
}

// Reads sector 0 alone, which stands for the whole hexagon only while all six sectors show the
// same face on a side.
FacePair facesAt(const FlexSession& session, const FlexPosition& at) {
  const LeafBand& band = session.flexagon.band;
  return {topFace(band, at.state, 0), bottomFace(band, at.state, 0)};
}

void see(FlexSession& session) {
  const FacePair shown = shownFaces(session);
  // Face numbers must stay below 32, the width of the mask.
  session.facesSeen |= 1u << shown.a | 1u << shown.b;
  for (std::size_t k = 0; k < session.states.size(); ++k) {
    if (sameState(session.states[k], shown)) session.visited[k] = true;
  }
}

// The position after one flex, or false when a pinch does not open.
bool flexed(const LeafBand& band, const FlexPosition& from, Flex flex, FlexPosition& to) {
  // Copied first, so that a pinch keeps the corner and a corner move keeps the state. After a
  // refused pinch `to` is not to be used.
  to = from;
  switch (flex) {
    case Flex::Pinch:
      return pinchFlex(band, from.state, from.corner, to.state);
    case Flex::InversePinch:
      return inversePinchFlex(band, from.state, from.corner, to.state);
    case Flex::NextCorner:
      to.corner = cornerAfter(from.corner, 1);
      return true;
    case Flex::PreviousCorner:
      to.corner = cornerAfter(from.corner, -1);
      return true;
    case Flex::TurnOver:
      turnOver(to.state, from.corner);
      return true;
  }
  return false;
}

// A position as bytes, to know one already reached. Flexes do the same to
// the flexagon turned in its plane, so positions that differ by a turn are
// taken as one: each is turned so that its first leaf lies in sector 0.
std::string keyOf(const FlexPosition& at) {
  FlexState s = at.state;
  // With the first leaf in sector 2 and the corner at 3, `by` is -2 and the key starts with corner
  // 1.
  const int by = -sectorOf(s, 0);
  turnInPlane(s, by);
  std::string key(1, static_cast<char>(cornerAfter(at.corner, by)));
  key.append(reinterpret_cast<const char*>(s.at), 3 * static_cast<std::size_t>(s.count));
  for (int sector = 0; sector < hexagonCorners; ++sector) {
    // The height goes before its pile, so the bytes of neighbouring piles cannot run together into
    // the key of another position.
    key += static_cast<char>(s.height[sector]);
    key.append(reinterpret_cast<const char*>(s.piles[sector]), s.height[sector]);
  }
  return key;
}

}  // namespace

bool openFlexSession(MapCode code, int n, bool normalise, FlexSession& session) {
  session = FlexSession{};
  session.code = code;
  session.order = n;
  if (!foldFlexagon(code, n, normalise, session.flexagon)) return false;
  const LeafBand& band = session.flexagon.band;
  session.start.state = session.flexagon.start;
  FlexState opened;
  session.start.corner = 0;
  // Corners 0 and 1 stand for all six, as in openCorners; if neither opens, the session starts at
  // corner 0.
  while (session.start.corner < 2 && !pinchFlex(band, session.start.state, session.start.corner, opened)) {
    ++session.start.corner;
  }
  if (session.start.corner == 2) session.start.corner = 0;
  // Must come before the reset, which sizes `visited` by the number of states.
  session.states = tuckermanTraverse(band, session.start).states;
  resetFlexSession(session);
  return true;
}

bool applyFlex(FlexSession& session, Flex flex) {
  FlexPosition next;
  if (!flexed(session.flexagon.band, session.at, flex, next)) return false;
  // Cuts off what was undone: with 5 flexes and `done` at 2, flexes shrinks to 2 and positions to
  // 3 before each gains one entry.
  session.flexes.resize(session.done);
  session.positions.resize(session.done + 1);
  session.flexes.push_back(flex);
  session.positions.push_back(next);
  ++session.done;
  session.at = next;
  see(session);
  return true;
}

AppliedFlexes applyFlexes(FlexSession& session, const std::vector<Flex>& flexes) {
  AppliedFlexes result;
  for (Flex flex : flexes) {
    if (!applyFlex(session, flex)) {
      result.refused = true;
      break;
    }
    ++result.made;
  }
  return result;
}

// Leaves visited and facesSeen alone: what has been shown stays shown.
bool undoFlex(FlexSession& session) {
  if (session.done == 0) return false;
  --session.done;
  session.at = session.positions[session.done];
  return true;
}

bool redoFlex(FlexSession& session) {
  if (session.done == session.flexes.size()) return false;
  ++session.done;
  session.at = session.positions[session.done];
  see(session);
  return true;
}

void resetFlexSession(FlexSession& session) {
  session.at = session.start;
  session.flexes.clear();
  session.positions.assign(1, session.start);
  session.done = 0;
  session.visited.assign(session.states.size(), false);
  session.facesSeen = 0;
  // Comes after the clearing, so that the starting state counts as seen.
  see(session);
}

std::string sequenceSoFar(const FlexSession& session) {
  return sequenceText(std::vector<Flex>(session.flexes.begin(),
                                        session.flexes.begin() + static_cast<long>(session.done)));
}

FacePair shownFaces(const FlexSession& session) { return facesAt(session, session.at); }

std::vector<SeenTriangle> seenTriangles(const FlexSession& session, bool fromAbove) {
  const LeafBand& band = session.flexagon.band;
  const FlexState& s = session.at.state;
  std::vector<SeenTriangle> seen;
  for (int sector = 0; sector < hexagonCorners; ++sector) {
    const int leaf = fromAbove ? s.piles[sector][0] : s.piles[sector][s.height[sector] - 1];
    seen.push_back({sector, leaf, fromAbove ? faceUp(band, s, leaf) : faceDown(band, s, leaf)});
  }
  return seen;
}

std::vector<int> openCorners(const FlexSession& session) {
  std::vector<int> corners;
  FlexState opened;
  // Must run upwards, because corners 2 to 5 take their answer from the list so far: corner 4
  // opens if 2 is in it, and 2 if 0 is.
  for (int corner = 0; corner < hexagonCorners; ++corner) {
    // Corners two apart make the same fins.
    const bool opens = corner >= 2 ? std::find(corners.begin(), corners.end(), corner - 2) != corners.end()
                                   : pinchFlex(session.flexagon.band, session.at.state, corner, opened);
    if (opens) corners.push_back(corner);
  }
  return corners;
}

HingePlace gluedJoint(const FlexSession& session) {
  return hingePlace(session.flexagon.band, session.at.state, session.flexagon.band.count - 1);
}

int stateNumber(const FlexSession& session) {
  const FacePair shown = shownFaces(session);
  for (std::size_t k = 0; k < session.states.size(); ++k) {
    if (sameState(session.states[k], shown)) return static_cast<int>(k) + 1;
  }
  // No state has this number, as they count from 1.
  return 0;
}

int facesSeenCount(const FlexSession& session) { return platform::bitCount(session.facesSeen); }

std::vector<int> walkPositions(const FlexSession& session) {
  StripFaces strip{};
  std::vector<int> positions;
  if (!buildStripFaces(session.code, session.order, strip)) return positions;
  const FacePair shown = shownFaces(session);
  const int length = 3 * session.order - 6;
  for (int p = 0; p < length; ++p) {
    // Wraps at the start of the walk: for order 4 the length is 6, so p = 0 joins faces[5] and
    // faces[0].
    const FacePair step{strip.walk.faces[(p + length - 1) % length], strip.walk.faces[p]};
    if (sameState(step, shown)) positions.push_back(p);
  }
  return positions;
}

Traverse traverseFromHere(const FlexSession& session) {
  return tuckermanTraverse(session.flexagon.band, session.at);
}

std::vector<Flex> shortestSequenceTo(const FlexSession& session, int k) {
  // Out of range gives the same empty answer as a state that shows already.
  if (k < 1 || k > static_cast<int>(session.states.size())) return {};
  const FacePair wanted = session.states[static_cast<std::size_t>(k) - 1];
  const LeafBand& band = session.flexagon.band;
  // Breadth first over positions, each remembering the one it came from.
  struct Reached {
    std::string from;
    Flex flex;
  };
  std::unordered_map<std::string, Reached> reached;
  std::deque<FlexPosition> queue{session.at};
  // The flex stored here is a filler: the walk back stops at this key before reading it.
  reached.emplace(keyOf(session.at), Reached{{}, Flex::Pinch});
  constexpr Flex tried[] = {Flex::Pinch, Flex::InversePinch, Flex::NextCorner,
                            Flex::PreviousCorner, Flex::TurnOver};
  while (!queue.empty()) {
    const FlexPosition here = queue.front();
    queue.pop_front();
    if (facesAt(session, here) == wanted) {
      std::vector<Flex> path;
      for (std::string key = keyOf(here); key != keyOf(session.at);) {
        const Reached& r = reached.at(key);
        path.push_back(r.flex);
        key = r.from;
      }
      std::reverse(path.begin(), path.end());
      return path;
    }
    const std::string hereKey = keyOf(here);
    for (Flex flex : tried) {
      FlexPosition next;
      if (!flexed(band, here, flex, next)) continue;
      // A key already reached is not replaced, so the first and thus shortest way to it stays, and
      // no position is queued twice.
      if (reached.emplace(keyOf(next), Reached{hereKey, flex}).second) queue.push_back(next);
    }
  }
  return {};
}
