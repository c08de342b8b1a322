#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "flexing/flexsession.h"

// A flex as the Flexagon window shows it moving: what showed before it and
// how far the movement has gone (0 to 1). Purely for the eye: the flexagon
// is already where the flex left it, so the next flex never waits for it.
struct FlexAnimation {
  bool running = false;
  Flex flex = Flex::Pinch;
  std::vector<SeenTriangle> before;  // the hexagon's top before the flex
  int cornerBefore = 0;
  double progress = 1;
};

// How long a flex takes to show, in milliseconds.
constexpr int flexAnimationMs = 240;

// Everything the Flexagon window shows, as a value: the open flexagon, the
// Tuckerman traverse being stepped through, the last sequence a click on the
// table of states flexed, and the flex being shown moving.
struct FlexWindowModel {
  FlexSession session;
  // The map as captions and the log name it: "#INDEX (n=N #K)", or its code
  // in octal for a map beyond the catalogue.
  std::string identity;
  // The traverse from where stepping began, and how many of its flexes have
  // been made since; any other flex starts it afresh at the next step.
  Traverse traverse;
  std::size_t traverseDone = 0;
  bool traverseFollowed = false;
  // The last sequence a click on a state's row flexed, and the state.
  std::vector<Flex> shortest;
  int shortestTo = 0;
  // One line about the last command that did not do what was asked (a
  // pinch refused); empty otherwise.
  std::string notice;
  bool animate = true;
  FlexAnimation animation;
};

// Opens the window's flexagon on an order-n map; false when the code is no
// map of order n or its strip does not fold.
bool openFlexWindow(FlexWindowModel& model, MapCode code, int n, bool normalise,
                    std::string identity);

// Flexes in turn until a pinch is refused: what was made, and the notice of a
// refusal. The last flex made is shown moving when animation is on.
AppliedFlexes flexWindowDo(FlexWindowModel& model, const std::vector<Flex>& flexes);

bool flexWindowUndo(FlexWindowModel& model);
bool flexWindowRedo(FlexWindowModel& model);
void flexWindowReset(FlexWindowModel& model);

// The next flex of the Tuckerman traverse, round and round; a traverse
// taken up after other flexes starts from where the flexagon is.
void flexWindowStep(FlexWindowModel& model);

// Flexes to state k of the table by a shortest sequence and keeps it to show.
// False for no such state.
bool flexWindowToState(FlexWindowModel& model, int k);

// Moves the animation on by `elapsedMs`; false once it is over (or when none runs).
bool advanceFlexAnimation(FlexWindowModel& model, int elapsedMs);

// "State k of 2n - 3, faces seen m of n", with the numbers.
std::string flexStateText(const FlexSession& session);
// "Flexes: P>P'..." , the sequence so far.
std::string flexSequenceText(const FlexSession& session);
// The traverse with how far stepping has come along it.
std::string flexTraverseText(const FlexWindowModel& model);
// The traverse's sequence from where the flexagon is, as Copy takes it.
std::string flexTraverseSequence(const FlexWindowModel& model);
