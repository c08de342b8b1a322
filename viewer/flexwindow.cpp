/*
 * Keeps the window's notice, animation and traverse in step with its flex session. Single flexes,
 * traverse steps and moves to a state go through flexWindowDo, while undo, redo and reset change
 * the session directly and stop the animation. traverseFollowed says whether the stored traverse
 * still holds; a flex made outside it clears the flag. The text functions at the end only read
 * their argument.
 */
#include "viewer/flexwindow.h"

#include "flexing/flexlog.h"

namespace {

// Each flex replaces the animation, so of a sequence only the last one made is seen moving.
void startAnimation(FlexWindowModel& model, Flex flex, const std::vector<SeenTriangle>& before,
                    int cornerBefore) {
  model.animation = {};
  if (!model.animate) return;
  model.animation = {true, flex, before, cornerBefore, 0};
}

// A flex the user made, not a step of the traverse: stepping starts afresh.
void leaveTraverse(FlexWindowModel& model) { model.traverseFollowed = false; }

}  // namespace

bool openFlexWindow(FlexWindowModel& model, MapCode code, int n, bool normalise,
                    std::string identity) {
  // Built apart from model, so a failed opening leaves the present window as it was.
  FlexWindowModel opened;
  opened.animate = model.animate;
  if (!openFlexSession(code, n, normalise, opened.session)) return false;
  opened.identity = std::move(identity);
  model = std::move(opened);
  return true;
}

AppliedFlexes flexWindowDo(FlexWindowModel& model, const std::vector<Flex>& flexes) {
  model.notice.clear();
  AppliedFlexes result;
  for (Flex flex : flexes) {
    // Taken before applyFlex changes the session, since the animation starts from the old picture.
    const std::vector<SeenTriangle> before = seenTriangles(model.session, true);
    const int corner = model.session.at.corner;
    if (!applyFlex(model.session, flex)) {
      // Flexes made before the refused one stay: a refusal at the third leaves made at 2.
      result.refused = true;
      model.notice = noPinchLine();
      break;
    }
    ++result.made;
    startAnimation(model, flex, before, corner);
  }
  if (result.made > 0) leaveTraverse(model);
  return result;
}

bool flexWindowUndo(FlexWindowModel& model) {
  model.notice.clear();
  model.animation = {};
  leaveTraverse(model);
  return undoFlex(model.session);
}

bool flexWindowRedo(FlexWindowModel& model) {
  model.notice.clear();
  model.animation = {};
  leaveTraverse(model);
  return redoFlex(model.session);
}

void flexWindowReset(FlexWindowModel& model) {
  model.notice.clear();
  model.animation = {};
  model.shortest.clear();
  model.shortestTo = 0;
  leaveTraverse(model);
  resetFlexSession(model.session);
}

void flexWindowStep(FlexWindowModel& model) {
  if (!model.traverseFollowed || model.traverse.flexes.empty()) {
    model.traverse = traverseFromHere(model.session);
    model.traverseDone = 0;
    model.traverseFollowed = true;
  }
  if (model.traverse.flexes.empty()) return;
  const Flex flex = model.traverse.flexes[model.traverseDone];
  const std::size_t done = model.traverseDone + 1;
  flexWindowDo(model, {flex});
  // flexWindowDo clears this flag for a flex made, so it is set again to keep the traverse going.
  model.traverseFollowed = true;
  model.traverseDone = done;
  // After its last flex the flexagon shows the state it began in; the next
  // round starts from there, at whatever corner the round left it.
  if (done == model.traverse.flexes.size()) {
    // Starting again at 0 keeps traverseDone a valid index: after the fifth of 5 flexes, index 5
    // is not read.
    model.traverse = traverseFromHere(model.session);
    model.traverseDone = 0;
  }
}

bool flexWindowToState(FlexWindowModel& model, int k) {
  if (k < 1 || k > static_cast<int>(model.session.states.size())) return false;
  std::vector<Flex> path = shortestSequenceTo(model.session, k);
  flexWindowDo(model, path);
  // Moved only after flexWindowDo has read it. An empty path with shortestTo set is shown as the
  // state already showing.
  model.shortest = std::move(path);
  model.shortestTo = k;
  return true;
}

bool advanceFlexAnimation(FlexWindowModel& model, int elapsedMs) {
  FlexAnimation& a = model.animation;
  if (!a.running) return false;
  a.progress += static_cast<double>(elapsedMs) / flexAnimationMs;
  // Clearing the whole animation also clears running, so the call that reaches 1 returns false.
  // With elapsedMs a quarter of flexAnimationMs, that is the fourth call.
  if (a.progress >= 1) a = {};
  return a.running;
}

std::string flexStateText(const FlexSession& session) {
  return "State " + std::to_string(stateNumber(session)) + " of " +
         std::to_string(session.states.size()) + ", faces seen " +
         std::to_string(facesSeenCount(session)) + " of " + std::to_string(session.order);
}

std::string flexSequenceText(const FlexSession& session) {
  const std::string sequence = sequenceSoFar(session);
  return "Flexes: " + (sequence.empty() ? std::string("none yet") : sequence);
}

std::string flexTraverseSequence(const FlexWindowModel& model) {
  // While followed, the stored sequence is given, so that the count in flexTraverseText refers to
  // the same flexes; otherwise it is worked out afresh from the present state.
  if (model.traverseFollowed) return sequenceText(model.traverse.flexes);
  return sequenceText(traverseFromHere(model.session).flexes);
}

std::string flexTraverseText(const FlexWindowModel& model) {
  const std::string sequence = flexTraverseSequence(model);
  if (!model.traverseFollowed) return "Tuckerman traverse from here: " + sequence;
  return "Tuckerman traverse, flex " + std::to_string(model.traverseDone) + " of " +
         std::to_string(model.traverse.flexes.size()) + ": " + sequence;
}
