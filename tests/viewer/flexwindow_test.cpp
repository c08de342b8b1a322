// The Flexagon window's model and drawing, without the window: stepping and
// playing the traverse, a click on a state, the animation, and what is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "forms/quorvane4.h"
#include "platform/inputquery.h"
#include "platform/qt/imagecanvas.h"
#include "shell/flexcommands.h"
#include "shell/viewcommand.h"
#include "support/flexmaps.h"
#include "support/recordingcanvas.h"
#include "templates/facepalette.h"
#include "viewer/flexview.h"
#include "viewer/flexwindow.h"
#include "viewertest.h"

namespace {

// A map of order 21, which the catalogue does not keep.
constexpr MapOf order21{01252525252524777777, 21};

FlexWindowModel opened(MapOf m) {
  FlexWindowModel model;
  model.animate = false;
  EXPECT_TRUE(openFlexWindow(model, m.code, m.order, false, "#test"));
  return model;
}

bool allVisited(const FlexWindowModel& model) {
  const std::vector<bool>& v = model.session.visited;
  return std::all_of(v.begin(), v.end(), [](bool b) { return b; });
}

}  // namespace

// Stepping goes through the whole traverse and round again; a flex of the
// user's own in between makes the next step start a traverse from there.
TEST(FlexWindow, StepsThroughTheTraverseAndRoundAgain) {
  for (const MapOf m : {trihexaflexagon, hexahexaflexagon, order21}) {
    FlexWindowModel model = opened(m);
    const FlexPosition start = model.session.at;
    flexWindowStep(model);
    const std::size_t length = model.traverse.flexes.size();
    ASSERT_GT(length, 0u);
    for (std::size_t i = 1; i < length; ++i) flexWindowStep(model);
    EXPECT_TRUE(allVisited(model)) << m.order;
    EXPECT_EQ(facesSeenCount(model.session), m.order);
    EXPECT_EQ(stateNumber(model.session), 1) << m.order;
    EXPECT_TRUE(sameUpToTurn(FlexPosition{model.session.at.state, start.corner}, start) ||
                shownFaces(model.session) == model.session.states[0]);
    EXPECT_EQ(model.traverseDone, 0u);
    EXPECT_EQ(model.session.done, length);
  }
  FlexWindowModel model = opened(hexahexaflexagon);
  flexWindowStep(model);
  flexWindowStep(model);
  ASSERT_TRUE(model.traverseFollowed);
  flexWindowDo(model, {Flex::TurnOver});
  EXPECT_FALSE(model.traverseFollowed);
  flexWindowStep(model);
  EXPECT_EQ(model.traverseDone, 1u);
  EXPECT_EQ(flexText(model.session.flexes.back()), flexText(model.traverse.flexes.front()));
}

// A click on any state's row gets there by the sequence it keeps to show;
// undo, redo and reset go by the session.
TEST(FlexWindow, FlexesToEveryStateOfTheTable) {
  FlexWindowModel model = opened(hexahexaflexagon);
  const int states = static_cast<int>(model.session.states.size());
  ASSERT_EQ(states, 9);
  for (int k = 1; k <= states; ++k) {
    ASSERT_TRUE(flexWindowToState(model, k));
    EXPECT_EQ(stateNumber(model.session), k);
    EXPECT_EQ(shownFaces(model.session), model.session.states[k - 1]);
    EXPECT_EQ(model.shortestTo, k);
    EXPECT_TRUE(model.notice.empty());
  }
  EXPECT_TRUE(allVisited(model));
  EXPECT_FALSE(flexWindowToState(model, 0));
  EXPECT_FALSE(flexWindowToState(model, states + 1));
  const std::size_t done = model.session.done;
  ASSERT_GT(done, 0u);
  EXPECT_TRUE(flexWindowUndo(model));
  EXPECT_TRUE(flexWindowRedo(model));
  EXPECT_EQ(model.session.done, done);
  flexWindowReset(model);
  EXPECT_EQ(stateNumber(model.session), 1);
  EXPECT_EQ(model.shortestTo, 0);
  EXPECT_EQ(flexStateText(model.session), "State 1 of 9, faces seen 2 of 6");
  EXPECT_EQ(flexSequenceText(model.session), "Flexes: none yet");
}

// A refused pinch says so and changes nothing; the flexes before it stay.
TEST(FlexWindow, ARefusedPinchStopsTheSequence) {
  FlexWindowModel model = opened(trihexaflexagon);
  // After a pinch the trihexaflexagon does not open at the same corner again
  // (its traverse reads P>P>P).
  const AppliedFlexes applied = flexWindowDo(model, {Flex::Pinch, Flex::Pinch, Flex::NextCorner});
  EXPECT_TRUE(applied.refused);
  EXPECT_EQ(applied.made, 1);
  EXPECT_EQ(model.notice, "No pinch flex at this corner: the flexagon does not open here.");
  EXPECT_EQ(sequenceSoFar(model.session), "P");
  EXPECT_EQ(stateNumber(model.session), 2);
  flexWindowDo(model, {Flex::NextCorner});
  EXPECT_TRUE(model.notice.empty());
}

// The animation only shows what happened: the flexagon is already where the
// flex left it, and the next flex starts at once from there.
TEST(FlexWindow, AnAnimationNeverHoldsUpTheNextFlex) {
  FlexWindowModel model = opened(hexahexaflexagon);
  model.animate = true;
  const std::vector<SeenTriangle> before = seenTriangles(model.session, true);
  flexWindowDo(model, {Flex::Pinch});
  ASSERT_TRUE(model.animation.running);
  EXPECT_EQ(model.animation.before.size(), before.size());
  EXPECT_EQ(model.animation.before[0].face, before[0].face);
  const FacePair afterOne = shownFaces(model.session);
  flexWindowDo(model, {Flex::Pinch});
  EXPECT_NE(shownFaces(model.session), afterOne);
  EXPECT_EQ(model.animation.before[0].face, afterOne.a);
  EXPECT_EQ(model.animation.progress, 0);
  EXPECT_TRUE(advanceFlexAnimation(model, flexAnimationMs / 2));
  EXPECT_FALSE(advanceFlexAnimation(model, flexAnimationMs));
  EXPECT_FALSE(model.animation.running);
  model.animate = false;
  flexWindowDo(model, {Flex::NextCorner});
  EXPECT_FALSE(model.animation.running);
}

// The drawing: six triangles in the colours of the faces on top (and six of
// the face below), a row per state with the visited ones ticked, and a click
// on a row read back as that state.
TEST(FlexView, DrawsTheHexagonAndTheTableOfStates) {
  for (const MapOf m : {trihexaflexagon, hexahexaflexagon, order21}) {
    FlexWindowModel model = opened(m);
    flexWindowDo(model, {Flex::Pinch});
    platform::qt::ImageCanvas image(1100, 700);
    RecordingCanvas canvas(image);
    const FlexViewLayout layout = drawFlexView(canvas, model, 1100, 700);

    std::vector<platform::Color> triangleColours;
    for (const auto& call : canvas.only("polygon")) {
      if (call.args.size() == 6) triangleColours.push_back(call.brush.color);
    }
    ASSERT_EQ(triangleColours.size(), 12u) << m.order;
    const FacePair shown = shownFaces(model.session);
    EXPECT_TRUE(std::all_of(triangleColours.begin(), triangleColours.begin() + 6,
                            [&](platform::Color c) { return c == faceColor(shown.a); }));
    EXPECT_TRUE(std::all_of(triangleColours.begin() + 6, triangleColours.end(),
                            [&](platform::Color c) { return c == faceColor(shown.b); }));

    const int states = 2 * m.order - 3;
    EXPECT_EQ(layout.rows, states);
    for (int k = 1; k <= states; ++k) {
      const int y = layout.rowTop + (k - 1) * layout.rowHeight + layout.rowHeight / 2;
      EXPECT_EQ(stateRowAt(layout, layout.tableLeft + 10, y), k);
    }
    EXPECT_EQ(stateRowAt(layout, layout.tableLeft - 1, layout.rowTop), 0);
    EXPECT_EQ(stateRowAt(layout, layout.tableLeft + 10, layout.rowTop + states * layout.rowHeight),
              0);
    EXPECT_LE(layout.rowTop + states * layout.rowHeight, 700);
    // Two states visited: each ticked row has a green tick of two lines.
    int ticks = 0;
    for (const auto& call : canvas.only("lineTo")) ticks += call.pen.color == platform::clGreen;
    EXPECT_EQ(ticks, 2 * 2) << m.order;
    const auto texts = canvas.only("textOut");
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& call) {
      return call.text.find(flexStateText(model.session)) != std::string::npos;
    }));
  }
}

namespace {

class FlexMenuTest : public ViewerTest {
 protected:
  // What the Flex dialog offers, when it is cancelled.
  std::string offered() {
    std::string seen = "(not asked)";
    platform::inputQueryRunner() = [&seen](const std::string&, const std::string&,
                                           const std::string&, std::string& value) {
      seen = value;
      return false;
    };
    run([] { fmain->menu1.choose("Flex..."); });
    platform::inputQueryRunner() = nullptr;
    return seen;
  }
  void view(int order, int first, int number) {
    setFieldValue(fparameters->torder, order);
    setFieldValue(fparameters->tview, first);
    setFieldValue(fparameters->tnumber, number);
    run([] { viewMaps(); });
  }
};

}  // namespace

// "Flex..." offers the map shown alone, else the one under the right click,
// else the grid's first; the window opens on the map typed and says what shows.
TEST_F(FlexMenuTest, OffersTheMapInViewAndOpensTheWindowOnTheOneTyped) {
  view(6, 1, 3);
  EXPECT_EQ(offered(), "#4");
  const platform::Rect second = cell(1);
  run([&] {
    fmain->canvas1.mouseDown(platform::MouseButton::Right, platform::ssRight,
                             (second.left + second.right) / 2, (second.top + second.bottom) / 2);
  });
  EXPECT_EQ(offered(), "#5");
  view(6, 3, 1);
  EXPECT_EQ(offered(), "#6");

  const std::size_t before = messageCount();
  run([] { flexMapCommand("6/3"); });
  ASSERT_EQ(messages(before).size(), 1u);
  EXPECT_EQ(messages(before)[0].rfind("Flexing #6 (n=6 #3): ", 0), 0u) << messages(before)[0];
  EXPECT_TRUE(fflexagon->visible());
  EXPECT_EQ(fflexagon->caption(), "Flexagon #6 (n=6 #3)");
  // A map beyond the table is named by its code's largest reading.
  run([] { flexMapCommand("1252525252524777777"); });
  EXPECT_EQ(fflexagon->caption(), "Flexagon 7777771252525252524");
  EXPECT_EQ(flexStatus().substr(flexStatus().size() - 3), " 39");
  // What cannot be flexed says why, as Find map would, and the window stays as it was.
  const std::size_t mark = messageCount();
  run([] { flexMapCommand("625"); });
  EXPECT_EQ(messages(mark),
            std::vector<std::string>{"Not found: 625 is no walk of any order 3 to 21."});
  EXPECT_EQ(fflexagon->caption(), "Flexagon 7777771252525252524");
  EXPECT_TRUE(errors.empty());
}

// Play steps through the traverse on the timer's ticks and keeps the timer
// running only while it plays or a flex is moving.
TEST_F(FlexMenuTest, PlayStepsThroughTheTraverseOnTheTimer) {
  run([] { flexMapCommand("6/3"); });
  fflexagon->sanimate.setChecked(false);
  EXPECT_FALSE(fflexagon->timer1.enabled());
  run([] { flexPlay(); });
  ASSERT_TRUE(programState().flexagon);
  const FlexWindowModel& model = *programState().flexagon;
  EXPECT_EQ(model.session.done, 1u);
  EXPECT_TRUE(fflexagon->timer1.enabled());
  // A second or two of ticks makes a few more steps.
  for (int tick = 0; tick < 2000 / fflexagon->timer1.interval(); ++tick) {
    run([] { fflexagon->timer1.tick(); });
  }
  EXPECT_GT(model.session.done, 2u);
  EXPECT_TRUE(model.traverseFollowed);
  run([] { flexPlay(); });
  EXPECT_FALSE(fflexagon->timer1.enabled());
  const std::size_t done = model.session.done;
  run([] { fflexagon->timer1.tick(); });
  EXPECT_EQ(model.session.done, done);
  fflexagon->sanimate.setChecked(true);
  run([] { flexOnce(Flex::NextCorner); });
  EXPECT_TRUE(fflexagon->timer1.enabled());
  for (int tick = 0; tick * fflexagon->timer1.interval() <= flexAnimationMs; ++tick) {
    run([] { fflexagon->timer1.tick(); });
  }
  EXPECT_FALSE(fflexagon->timer1.enabled());
  // Closing the window while it plays stops the play at the next tick.
  run([] { flexPlay(); });
  EXPECT_TRUE(fflexagon->timer1.enabled());
  fflexagon->hide();
  const std::size_t shown = model.session.done;
  run([] { fflexagon->timer1.tick(); });
  EXPECT_FALSE(fflexagon->timer1.enabled());
  EXPECT_FALSE(programState().flexPlaying);
  EXPECT_EQ(model.session.done, shown);
}
