// Every catalogued map to order 12 and samples of orders 13 to 21, flexed
// leaf by leaf and checked against the flexagon as a triangulated polygon,
// the folding simulation of the templates, and paper that lies flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "flatstate.h"
#include "flexing/flexsession.h"
#include "flexing/pinchflex.h"
#include "flexing/triangulation.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"
#include "strips/stripgeometry.h"
#include "templates/foldingplan.h"
#include "templates/templatecases.h"

namespace {

FacePair shown(const LeafBand& band, const FlexState& s) {
  return {topFace(band, s, 0), bottomFace(band, s, 0)};
}

FacePair unordered(FacePair p) { return {std::min(p.a, p.b), std::max(p.a, p.b)}; }

// The same leaves turned in the plane flex alike, pinched at both kinds of
// corner: one of the turns stands for all.
std::string keyOf(FlexState s) {
  turnInPlane(s, -sectorOf(s, 0));
  std::string key(reinterpret_cast<const char*>(s.at), 3 * static_cast<std::size_t>(s.count));
  for (int sector = 0; sector < hexagonCorners; ++sector) {
    key += static_cast<char>(s.height[sector]);
    key.append(reinterpret_cast<const char*>(s.piles[sector]), s.height[sector]);
  }
  return key;
}

// What a map's flexagon must do, whatever the map. Every state the pinch
// flexes and turning over reach lies flat and shows two faces joined by an
// edge of the triangulation, all of its edges are reached, and a pinch keeps
// the face on top (it goes below) and brings up the third face of a triangle
// on that edge: at corners of one parity one triangle, at the other the
// other, and no pinch where the edge has no triangle left. P' undoes P.
void expectFlexesFollowTheTriangulation(const FlexSession& session, const std::string& what) {
  const LeafBand& band = session.flexagon.band;
  Triangulation t;
  ASSERT_TRUE(triangulationOf(session.code, session.order, t)) << what;
  std::set<std::string> seen{keyOf(session.start.state)};
  std::deque<FlexState> queue{session.start.state};
  std::set<FacePair> reached;
  while (!queue.empty()) {
    const FlexState s = queue.front();
    queue.pop_front();
    ASSERT_EQ(flatFoldingFault(band, s), "") << what;
    const FacePair faces = shown(band, s);
    reached.insert(unordered(faces));
    const std::vector<int> thirds = thirdFaces(t, faces.a, faces.b);
    std::multiset<int> brought;
    for (int corner = 0; corner < 2; ++corner) {
      FlexState flexed;
      if (!pinchFlex(band, s, corner, flexed)) continue;
      ASSERT_EQ(shown(band, flexed).b, faces.a) << what;
      brought.insert(shown(band, flexed).a);
      FlexState back;
      ASSERT_TRUE(inversePinchFlex(band, flexed, corner, back)) << what;
      ASSERT_TRUE(back == s) << what;
      if (seen.insert(keyOf(flexed)).second) queue.push_back(flexed);
    }
    ASSERT_EQ(brought, std::multiset<int>(thirds.begin(), thirds.end())) << what;
    FlexState over = s;
    turnOver(over, 0);
    if (seen.insert(keyOf(over)).second) queue.push_back(over);
  }
  const std::vector<FacePair> edges = edgesOf(t);
  ASSERT_EQ(reached, std::set<FacePair>(edges.begin(), edges.end())) << what;
}

// The code's bits read from any bit, either way round.
bool isReading(MapCode word, MapCode code, int bits) {
  const MapCode mask = (MapCode{1} << bits) - 1;
  for (MapCode reading : {code, reverseBits(code, bits - 1)}) {
    for (int r = 0; r < bits; ++r) {
      if (reading == word) return true;
      reading = ((reading << 1) | (reading >> (bits - 1))) & mask;
    }
  }
  return false;
}

// The traverse read round from its start, one bit per pinch: 1 for a pinch
// straight after a pinch, 0 for one after a move. The traverse is a cycle;
// its text leaves out the moves after its last pinch, so the first pinch
// came after a move when the cycle needs one to close.
MapCode spelledCode(const Traverse& traverse, int order) {
  int moves = 0;
  for (Flex flex : traverse.flexes) moves += flex == Flex::NextCorner;
  bool afterMove = moves < order;
  MapCode word = 0;
  for (Flex flex : traverse.flexes) {
    if (flex == Flex::Pinch) word = word << 1 | (afterMove ? 0 : 1);
    afterMove = flex == Flex::NextCorner;
  }
  return word;
}

// The walk's face pairs, round from some position, one way or the other.
bool isWalkReading(const std::vector<FacePair>& pairs, MapCode code, int n) {
  StripFaces strip{};
  if (!buildStripFaces(code, n, strip)) return false;
  const int length = 3 * n - 6;
  std::vector<FacePair> walk;
  for (int p = 0; p < length; ++p) {
    walk.push_back(unordered({strip.walk.faces[(p + length - 1) % length], strip.walk.faces[p]}));
  }
  for (int way = 0; way < 2; ++way) {
    for (int start = 0; start < length; ++start) {
      std::rotate(walk.begin(), walk.begin() + 1, walk.end());
      if (walk == pairs) return true;
    }
    std::reverse(walk.begin(), walk.end());
  }
  return false;
}

// The Tuckerman traverse from the start: 3(n-2) pinch flexes and n moves a
// pass, every state and face, each side of the polygon once and each
// diagonal twice, back where it started. Read pinch by pinch it spells the
// map's code, and the states it passes are the face pairs of the map's walk
// in their order.
void expectTheTraverse(const FlexSession& session, const std::string& what) {
  const int n = session.order;
  const LeafBand& band = session.flexagon.band;
  const Traverse traverse = tuckermanTraverse(band, session.start);
  ASSERT_TRUE(traverse.closed) << what;
  ASSERT_EQ(traverse.pinches, 3 * (n - 2)) << what;
  ASSERT_EQ(static_cast<int>(traverse.states.size()), 2 * n - 3) << what;
  ASSERT_EQ(traverse.faces, n) << what;

  Triangulation t;
  ASSERT_TRUE(triangulationOf(session.code, n, t)) << what;
  std::map<FacePair, int> visits;
  std::vector<FacePair> passed;
  FlexPosition at = session.start;
  for (Flex flex : traverse.flexes) {
    ASSERT_EQ(traverseStep(band, at), flex) << what;
    if (flex != Flex::Pinch) continue;
    passed.push_back(unordered(shown(band, at.state)));
    ++visits[passed.back()];
  }
  ASSERT_TRUE(isWalkReading(passed, session.code, n)) << what;
  for (const auto& [edge, count] : visits) {
    ASSERT_EQ(count, trianglesOnEdge(t, edge.a, edge.b)) << what << " " << edge.a << "/" << edge.b;
  }
  ASSERT_EQ(shown(band, at.state), shown(band, session.start.state)) << what;
  ASSERT_TRUE(sameUpToTurn(session.start, at) ||
              sameUpToTurn(session.start, {at.state, cornerAfter(at.corner, 1)}))
      << what;
  ASSERT_TRUE(isReading(spelledCode(traverse, n), session.code, 3 * n - 6)) << what;
}

void expectTheStartOfTheRecipe(const FlexSession& session, const MapCase& m, bool normalise) {
  StripFaces strip{};
  buildStripFaces(m.code, m.order, strip);
  if (normalise) normaliseStrip(strip, m.order);
  completeStrip(strip, m.order);
  const Hexagon hexagon = planFolding(strip, m.order).hexagon;
  EXPECT_EQ(shownFaces(session), (FacePair{hexagon.top, hexagon.bottom})) << m.identity;
  // The band closes where the recipe glues tab A: the last leaf lies on the
  // first one's pile with the tab's face towards it, its joint on the rim.
  const LeafBand& band = session.flexagon.band;
  const FlexState& s = session.start.state;
  const int last = band.count - 1;
  ASSERT_EQ(sectorOf(s, last), sectorOf(s, 0)) << m.identity;
  const std::uint8_t* pile = s.piles[sectorOf(s, 0)];
  const std::uint8_t* end = pile + s.height[sectorOf(s, 0)];
  const bool lastAbove = std::find(pile, end, last) < std::find(pile, end, 0);
  // The recipe counts the leaves the tab must go round; here they are.
  const long between = std::abs(std::find(pile, end, last) - std::find(pile, end, 0)) - 1;
  EXPECT_EQ(between, hexagon.layersBetween()) << m.identity;
  EXPECT_EQ(lastAbove ? faceDown(band, s, last) : faceUp(band, s, last), hexagon.tabFace)
      << m.identity;
  const HingePlace joint = gluedJoint(session);
  EXPECT_TRUE(joint.ends[0] != hexagonCentre && joint.ends[1] != hexagonCentre) << m.identity;
}

void checkMap(const MapCase& m, bool normalise) {
  const std::string what = m.identity + (normalise ? " normalised" : "");
  FlexSession session;
  ASSERT_TRUE(openFlexSession(m.code, m.order, normalise, session)) << what;
  expectTheStartOfTheRecipe(session, m, normalise);
  expectFlexesFollowTheTriangulation(session, what);
  expectTheTraverse(session, what);
}

}  // namespace

TEST(FlexingSweep, EveryCataloguedMapToOrder12) {
  for (const MapCase& m : cataloguedMaps(12)) {
    checkMap(m, false);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// A normalised template may print the strip's mirror image; its flexagon is
// the mirror image of the other, and flexes the same way.
TEST(FlexingSweep, NormalisedStripsToOrder9) {
  for (const MapCase& m : cataloguedMaps(12)) {
    if (m.order > 9) break;
    checkMap(m, true);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(FlexingSweep, SampledMapsOfOrders13To21) {
  for (int n = 13; n <= 21; ++n) {
    for (const MapCase& m : sampledMaps(n, 6, 100 + n)) {
      checkMap(m, n % 2 == 0);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}
