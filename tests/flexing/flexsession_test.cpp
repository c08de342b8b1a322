// The flexing session as the window, the replay verbs and the command line
// use it: sequences, refusals, undo, states, the traverse and the log lines.
#include "flexing/flexsession.h"

#include <gtest/gtest.h>

#include "flexing/flexlog.h"
#include "flexing/pinchflex.h"
#include "support/flexmaps.h"
#include "templates/templatecases.h"

namespace {

// The trihexaflexagon, the three maps of order 6 and a map of order 21, which
// the catalogue does not keep.
std::vector<MapOf> someMaps() {
  std::vector<MapOf> maps = {trihexaflexagon, {07124, 6}, {06464, 6}, hexahexaflexagon};
  const MapCase order21 = sampledMaps(21, 1, 21).front();
  maps.push_back({order21.code, 21});
  return maps;
}

FlexSession opened(MapOf m) {
  FlexSession session;
  EXPECT_TRUE(openFlexSession(m.code, m.order, false, session));
  return session;
}

std::vector<Flex> flexes(std::string_view text) {
  std::vector<Flex> parsed;
  std::string error;
  EXPECT_TRUE(parseSequence(text, parsed, error)) << error;
  return parsed;
}

bool samePosition(const FlexPosition& a, const FlexPosition& b) {
  return a.corner == b.corner && a.state == b.state;
}

}  // namespace

TEST(FlexSession, TheTrihexaflexagonCyclesThroughItsThreeFaces) {
  FlexSession session = opened(trihexaflexagon);
  EXPECT_EQ(shownFaces(session), (FacePair{2, 3}));
  const Traverse t = traverseFromHere(session);
  EXPECT_EQ(traverseLine(t.flexes, t.pinches, static_cast<int>(t.states.size()), t.faces),
            "Tuckerman traverse: P>P>P (3 pinch flexes, 3 states, 3 faces).");
  EXPECT_EQ(statesLine(session.states), "States: 2/3 1/2 3/1");
  // A pinch keeps the face on top, which goes below, and brings up the third.
  ASSERT_TRUE(applyFlex(session, Flex::Pinch));
  EXPECT_EQ(shownFaces(session), (FacePair{1, 2}));
  EXPECT_EQ(stateNumber(session), 2);
  EXPECT_EQ(facesSeenCount(session), 3);
  EXPECT_EQ(flexingLine("#1 (n=3 #1)", 1, 2), "Flexing #1 (n=3 #1): 1 on top, 2 below.");
  EXPECT_EQ(flexStatusLine(1, 2, 2, 3), "1 2 2 3");
}

TEST(FlexSession, SequencesThatComeBackLeaveTheFlexagonAsItWas) {
  const struct {
    const char* first;  // made before, so that the pinches open
    const char* there_and_back;
  } cases[] = {{"", "PP'"}, {"P", "P'P"}, {"P", "^P^P"}, {"", "^^"},
               {"", ">>>>>>"}, {"", "<<<<<<"}, {"P", "><"}};
  for (const MapOf& m : someMaps()) {
    for (const auto& c : cases) {
      FlexSession session = opened(m);
      ASSERT_FALSE(applyFlexes(session, flexes(c.first)).refused);
      const FlexPosition from = session.at;
      ASSERT_FALSE(applyFlexes(session, flexes(c.there_and_back)).refused)
          << c.there_and_back << " n=" << m.order;
      EXPECT_TRUE(samePosition(session.at, from)) << c.there_and_back << " n=" << m.order;
    }
  }
}

// Where the flexagon does not open the pinch is refused, nothing changes, and
// the rest of the sequence is not made.
TEST(FlexSession, ARefusedPinchChangesNothing) {
  FlexSession session = opened(trihexaflexagon);
  const AppliedFlexes done = applyFlexes(session, flexes("P P >"));
  EXPECT_EQ(done.made, 1);
  EXPECT_TRUE(done.refused);
  EXPECT_EQ(sequenceSoFar(session), "P");
  EXPECT_EQ(shownFaces(session), (FacePair{1, 2}));
  EXPECT_EQ(noPinchLine(), "No pinch flex at this corner: the flexagon does not open here.");
  // A polygon's side has one triangle: the pinch opens at every other corner.
  EXPECT_EQ(openCorners(session).size(), 3u);
  EXPECT_EQ(openCorners(opened(hexahexaflexagon)).size(), 6u);  // 2/3 is a diagonal
}

TEST(FlexSession, SequencesAreReadWithOrWithoutBlanks) {
  const struct {
    const char* text;
    const char* read;  // as written back, or the error
  } cases[] = {
      {"P P' > < ^", "PP'><^"},
      {"PP'><^", "PP'><^"},
      {"  p>p' ", "P>P'"},
      {"P\u2019 P\u2032", "P'P'"},  // as typeset
      {"P\u2019 \u00e9", "Not a flex: \"\u00e9\" at place 4; write P, P', >, < or ^."},
      {"", ""},
      {"P x", "Not a flex: \"x\" at place 3; write P, P', >, < or ^."},
      {"P '", "Not a flex: \"'\" at place 3; write P, P', >, < or ^."},
  };
  for (const auto& c : cases) {
    std::vector<Flex> parsed;
    std::string error;
    const bool ok = parseSequence(c.text, parsed, error);
    EXPECT_EQ(ok ? sequenceText(parsed) : error, c.read) << c.text;
  }
}

TEST(FlexSession, UndoRedoAndReset) {
  FlexSession session = opened(hexahexaflexagon);
  ASSERT_EQ(applyFlexes(session, flexes("P>P")).made, 3);
  const FlexPosition after = session.at;
  ASSERT_TRUE(undoFlex(session));
  EXPECT_EQ(sequenceSoFar(session), "P>");
  ASSERT_TRUE(redoFlex(session));
  EXPECT_TRUE(samePosition(session.at, after));
  EXPECT_FALSE(redoFlex(session));
  ASSERT_TRUE(undoFlex(session));
  ASSERT_TRUE(applyFlex(session, Flex::TurnOver));  // a new flex drops what could be redone
  EXPECT_FALSE(redoFlex(session));
  EXPECT_EQ(sequenceSoFar(session), "P>^");
  resetFlexSession(session);
  EXPECT_TRUE(samePosition(session.at, session.start));
  EXPECT_EQ(sequenceSoFar(session), "");
  EXPECT_EQ(facesSeenCount(session), 2);
  EXPECT_EQ(std::count(session.visited.begin(), session.visited.end(), true), 1);
  EXPECT_FALSE(undoFlex(session));
}

// The traverse made flex by flex meets the states in the order they are
// numbered, and shows every face.
TEST(FlexSession, TheTraverseNumbersTheStates) {
  for (const MapOf& m : someMaps()) {
    FlexSession session = opened(m);
    const Traverse t = traverseFromHere(session);
    int next = 1;
    for (Flex flex : t.flexes) {
      ASSERT_TRUE(applyFlex(session, flex));
      if (stateNumber(session) == next + 1) ++next;
      ASSERT_LE(stateNumber(session), next);
    }
    EXPECT_EQ(next, 2 * m.order - 3);
    EXPECT_FALSE(walkPositions(session).empty());
    EXPECT_EQ(facesSeenCount(session), m.order);
    EXPECT_TRUE(std::all_of(session.visited.begin(), session.visited.end(), [](bool v) { return v; }));
  }
}

TEST(FlexSession, AShortestSequenceReachesEveryState) {
  for (const MapOf& m : someMaps()) {
    FlexSession session = opened(m);
    ASSERT_EQ(applyFlexes(session, flexes("^>")).made, 2);
    for (int k = 1; k <= static_cast<int>(session.states.size()); ++k) {
      FlexSession trial = session;
      const std::vector<Flex> path = shortestSequenceTo(trial, k);
      ASSERT_FALSE(applyFlexes(trial, path).refused);
      EXPECT_EQ(shownFaces(trial), session.states[k - 1]) << "n=" << m.order << " state " << k;
    }
    // Already there, and one pinch away.
    FlexSession here = opened(m);
    EXPECT_TRUE(shortestSequenceTo(here, 1).empty());
    EXPECT_EQ(sequenceText(shortestSequenceTo(here, 2)), "P");
  }
}

TEST(FlexSession, SeenTrianglesShowOneFaceASide) {
  const FlexSession session = opened(hexahexaflexagon);
  for (const bool above : {true, false}) {
    const std::vector<SeenTriangle> seen = seenTriangles(session, above);
    ASSERT_EQ(seen.size(), 6u);
    for (const SeenTriangle& t : seen) {
      EXPECT_EQ(t.face, above ? shownFaces(session).a : shownFaces(session).b);
      EXPECT_EQ(sectorOf(session.at.state, t.leaf), t.sector);
    }
  }
  // The glued joint lies on the rim, where the recipe closes the band.
  const HingePlace joint = gluedJoint(session);
  EXPECT_NE(joint.ends[0], hexagonCentre);
  EXPECT_NE(joint.ends[1], hexagonCentre);
}

TEST(FlexSession, ACodeThatIsNoMapDoesNotOpen) {
  FlexSession session;
  EXPECT_FALSE(openFlexSession(0777, 5, false, session));
  EXPECT_FALSE(openFlexSession(0, 4, false, session));
  EXPECT_FALSE(openFlexSession(0, 22, false, session));
}
