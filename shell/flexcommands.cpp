/*
 * Runs the one open flexagon kept in the program state. A command fetches the model, changes or
 * reads it through the flexWindow functions, and, where the view may have changed, ends in show(),
 * which redraws and then decides whether the timer must run. The timer calls flexTick, which moves
 * the animation and the played traverse on and ends in show() again, so the timer stops by itself
 * once nothing moves. Drawing also stores the layout that later clicks are looked up in.
 */
#include "shell/flexcommands.h"

#include <optional>

#include "flexing/flexlog.h"
#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "forms/quorvane4.h"
#include "platform/application.h"
#include "platform/inputquery.h"
#include "shell/picturecommands.h"
#include "shell/program.h"
#include "viewer/findnamedmap.h"
#include "viewer/flexfind.h"
#include "viewer/navigation.h"

namespace {

constexpr const char* noFlexagon = "No flexagon is open: Flex... (Ctrl+E) opens one.";
// The traverse playing makes a flex this often, in milliseconds.
constexpr int playStepMs = 700;

// Null means no flexagon has been opened. The pointer aims into the program state's optional, so
// fetch it anew in each command instead of keeping it.
FlexWindowModel* openModel() {
  std::optional<FlexWindowModel>& model = programState().flexagon;
  return model ? &*model : nullptr;
}

void logFlexing(const FlexWindowModel& model) {
  const FacePair shown = shownFaces(model.session);
  logText(flexingLine(model.identity, shown.a, shown.b));
}

// The timer serves two users, the moving flex and the playing traverse, and may stop only when
// both are done. Call this after a change to either, or the timer keeps its old setting.
void keepTimer() {
  const ProgramState& state = programState();
  const bool moving = state.flexagon && state.flexagon->animation.running;
  fflexagon->timer1.setEnabled(moving || state.flexPlaying);
}

void show() {
  repaintFlexagon();
  keepTimer();
}

// The map the Flex dialog offers: the one shown alone, else the one under
// the last right click on the view drawn, else the grid's first.
std::string mapInView() {
  const ProgramState& state = programState();
  // A first index of 0 counts as no map in view; the text flexed last is offered instead.
  if (!state.drawn || state.drawn->firstIndex == 0) return state.lastFlexText;
  const ViewState& view = *state.drawn;
  // A click counts only for a grid, and only if it was made on a view with the same first map; an
  // older click would point into maps no longer shown.
  if (view.firstIndex != view.lastIndex && state.rightClick &&
      state.rightClick->firstIndex == view.firstIndex) {
    const std::optional<int> number = mapNumberAt(view, state.rightClick->x, state.rightClick->y);
    // Turns the number within the order into a catalogue index: with firstIndex 40 and first 5, a
    // click on number 7 gives 40 + (7 - 5) = 42. A click beside the maps gives 0, which fails the
    // range check and falls back to the first map.
    const int index = number ? view.firstIndex + (*number - view.first) : 0;
    if (index >= view.firstIndex && index <= view.lastIndex) return flexTextFor(index);
  }
  return flexTextFor(view.firstIndex);
}

// A user's flex in the window: the animation follows Animate as it is now.
void flexInWindow(const std::vector<Flex>& flexes) {
  FlexWindowModel* model = openModel();
  if (model == nullptr) return;
  model->animate = fflexagon->sanimate.checked();
  // The window is shown again after a refusal too, because the flexes before the refused one may
  // have been applied.
  if (flexWindowDo(*model, flexes).refused) logText(model->notice);
  show();
}

}  // namespace

void flexMap() {
  std::string text = mapInView();
  if (!platform::inputQuery("Flex", flexPrompt, text)) return;
  flexMapCommand(text);
}

void flexMapCommand(const std::string& text) {
  ProgramState& state = programState();
  // Stored before the search, so a text that finds nothing can still be offered again.
  state.lastFlexText = text;
  MapFinding finding;
  {
    // Strip digits are looked for through whole orders; the windows wait.
    std::optional<platform::BusyScope> busy;
    finding = findNamedMap(state.catalogue, text,
                           [&busy](double fraction, const std::string& caption) {
                             // The busy state begins with the first progress report and ends with
                             // this block, before the results are logged; a search that reports
                             // nothing never turns it on.
                             if (!busy) busy.emplace();
                             platform::application().progress(fraction, caption);
                           });
  }
  for (const std::string& line : finding.lines) logText(line);
  if (!finding.found()) return;
  const NamedMap& target = finding.map();
  // As the folding template of the view folds it, so the paper and the screen agree.
  const bool normalise = state.drawn && state.drawn->options.normalise;
  // Built in a local model, so a map that cannot be folded leaves the flexagon already open as it
  // was.
  FlexWindowModel model;
  if (!openFlexWindow(model, target.code, target.order, normalise, target.identity)) {
    logText("Cannot fold " + target.identity + " into a flexagon.");
    return;
  }
  state.flexagon = std::move(model);
  // A traverse playing on the previous flexagon must not carry on with the new one.
  state.flexPlaying = false;
  fflexagon->setCaption("Flexagon " + target.identity);
  fflexagon->show();
  logFlexing(*state.flexagon);
  show();
}

void flexDoCommand(const std::string& sequence) {
  FlexWindowModel* model = openModel();
  if (model == nullptr) {
    logText(noFlexagon);
    return;
  }
  std::vector<Flex> flexes;
  std::string error;
  if (!parseSequence(sequence, flexes, error)) {
    // Nothing of a sequence that says something else than meant.
    logText(error);
    return;
  }
  model->animate = false;
  if (flexWindowDo(*model, flexes).refused) logText(model->notice);
  // Logged after a refusal as well, so the log shows the faces at which the sequence stopped.
  logFlexing(*model);
  show();
}

void flexTraverseCommand() {
  FlexWindowModel* model = openModel();
  if (model == nullptr) {
    logText(noFlexagon);
    return;
  }
  const Traverse t = traverseFromHere(model->session);
  logText(traverseLine(t.flexes, t.pinches, static_cast<int>(t.states.size()), t.faces));
}

void flexStatesCommand() {
  FlexWindowModel* model = openModel();
  if (model == nullptr) {
    logText(noFlexagon);
    return;
  }
  logText(statesLine(model->session.states));
}

std::string flexStatus() {
  const FlexWindowModel* model = openModel();
  if (model == nullptr) return {};
  const FacePair shown = shownFaces(model->session);
  return flexStatusLine(shown.a, shown.b, stateNumber(model->session),
                        static_cast<int>(model->session.states.size()));
}

void flexOnce(Flex flex) { flexInWindow({flex}); }

void flexUndo() {
  if (FlexWindowModel* model = openModel()) {
    flexWindowUndo(*model);
    show();
  }
}

void flexRedo() {
  if (FlexWindowModel* model = openModel()) {
    flexWindowRedo(*model);
    show();
  }
}

void flexReset() {
  if (FlexWindowModel* model = openModel()) {
    flexWindowReset(*model);
    // Cleared before show(), whose timer check would otherwise keep the timer running for the
    // play.
    programState().flexPlaying = false;
    show();
  }
}

void flexStep() {
  if (FlexWindowModel* model = openModel()) {
    model->animate = fflexagon->sanimate.checked();
    flexWindowStep(*model);
    show();
  }
}

// Toggles playing. A start makes the first flex at once and counts the wait for the second from
// zero; a stop makes no flex, and the closing show() lets the timer end once the current animation
// is over.
void flexPlay() {
  ProgramState& state = programState();
  if (!state.flexagon) return;
  state.flexPlaying = !state.flexPlaying;
  state.flexPlayMs = 0;
  if (state.flexPlaying) flexStep();
  show();
}

void flexCopyTraverse() {
  const FlexWindowModel* model = openModel();
  // The clipboard writer may be unset, in which case nothing is copied.
  const auto& write = platform::application().clipboardWriter;
  if (model != nullptr && write) write(flexTraverseSequence(*model));
}

void flexToState(int k) {
  FlexWindowModel* model = openModel();
  if (model == nullptr) return;
  model->animate = fflexagon->sanimate.checked();
  flexWindowToState(*model, k);
  show();
}

void flexSavePicture() {
  FlexWindowModel* model = openModel();
  if (model == nullptr) return;
  // The picture shows where the flexagon is, not a frame of it moving.
  model->animation = {};
  // Redraws with the animation cleared, so that the canvas about to be saved holds the resting
  // position.
  show();
  savePictureOf(fflexagon->canvas2, fflexagon->caption());
}

// Case matters for P, where the capital is the inverse flex, but not for T. Other characters are
// ignored.
void flexKey(char key) {
  switch (key) {
    case 'p':
      flexOnce(Flex::Pinch);
      break;
    case 'P':
    case '\'':
      flexOnce(Flex::InversePinch);
      break;
    case '>':
    case '.':
      flexOnce(Flex::NextCorner);
      break;
    case '<':
    case ',':
      flexOnce(Flex::PreviousCorner);
      break;
    case '^':
      flexOnce(Flex::TurnOver);
      break;
    case 't':
    case 'T':
      flexStep();
      break;
    default:
      break;
  }
}

void flexClickAt(int x, int y) {
  // Looks in the layout of the last repaint, so the click is matched with the rows as drawn; 0
  // means it hit no row.
  const int k = stateRowAt(programState().flexLayout, x, y);
  if (k != 0) flexToState(k);
}

void flexTick() {
  ProgramState& state = programState();
  FlexWindowModel* model = openModel();
  // A window closed while it plays stops: no one sees the flexes, and the
  // timer would keep a core awake for nothing.
  if (model == nullptr || !fflexagon->visible()) {
    state.flexPlaying = false;
    fflexagon->timer1.setEnabled(false);
    return;
  }
  // Time is counted in timer intervals, not read from a clock, so late ticks slow the play down.
  const int elapsed = fflexagon->timer1.interval();
  // The current animation moves on before a new flex may start, so this tick's time is not charged
  // to the new one.
  advanceFlexAnimation(*model, elapsed);
  if (state.flexPlaying) {
    state.flexPlayMs += elapsed;
    // With an interval of 40, 17 ticks make 680 and the 18th makes 720, which triggers the flex;
    // the 20 left over are dropped by the reset to 0.
    if (state.flexPlayMs >= playStepMs) {
      state.flexPlayMs = 0;
      // Read at each played flex, so switching Animate takes effect during the play.
      model->animate = fflexagon->sanimate.checked();
      flexWindowStep(*model);
    }
  }
  show();
}

void repaintFlexagon() {
  ProgramState& state = programState();
  platform::PaintBox& box = fflexagon->canvas2;
  // Without a flexagon or a canvas the previous layout stays as it is.
  if (!state.flexagon || box.canvas() == nullptr) return;
  state.flexLayout = drawFlexView(*box.canvas(), *state.flexagon, box.width(), box.height());
  box.changed();
}
