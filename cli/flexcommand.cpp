/*
 * Folds one map into a flexagon and reports on it as its options ask: after flexes, by a traverse,
 * or by its states. One session carries the flexagon through the command, so --do changes what the
 * later parts start from. The lines come in a fixed order, whatever the order of the options.
 */
#include <cstdio>

#include "cli/cliarguments.h"
#include "cli/clicommands.h"
#include "cli/clioutput.h"
#include "cli/mapargument.h"
#include "flexing/flexlog.h"
#include "flexing/flexsession.h"

const char* const flexUsage =
    "usage: quorvane-cli flex MAP [--do SEQUENCE] [--traverse] [--states] [--normalise]\n"
    "                         [-o FILE]\n"
    "The map folded as its template folds it, starting where the folding ends:\n"
    "  (always)         \"Flexing #INDEX (n=N #K): TOP on top, BOTTOM below.\"\n"
    "                   (a map beyond the table named by its code in octal)\n"
    "  --do SEQUENCE    flexes in turn (P pinch, P' its inverse, > and < the\n"
    "                   corner on or back, ^ turned over; blanks allowed), then\n"
    "                   the faces that show; a pinch where the flexagon does not\n"
    "                   open stops there with a line saying so, exit status 1\n"
    "  --traverse       the Tuckerman traverse from there\n"
    "  --states         every state, top/bottom, in the order the traverse meets them\n"
    "MAP is anything Find map takes: #12, 9/8, 624, ...; also a map the table does\n"
    "not hold: a code of order 20 or 21, or 20/K and 21/K (found by scanning the\n"
    "order, which takes a few seconds).\n";

int flexCommand(const std::vector<std::string>& args) {
  const CliArguments a =
      parseCliArguments(args, {"--traverse", "--states", "--normalise"}, {"--do", "-o"});
  if (a.words.size() != 1) throw UsageError("give one MAP");
  std::vector<Flex> flexes;
  // The sequence is parsed before the output is opened and the map resolved, so a mistyped flex is
  // reported without waiting for an order to be scanned.
  if (std::string error; a.has("--do") && !parseSequence(a.value("--do"), flexes, error)) {
    throw UsageError(error);
  }

  CliOutput out(a.value("-o"));
  Catalogue catalogue;
  const NamedMap map = resolveMap(catalogue, a.words[0]);
  const std::string& identity = map.identity;
  FlexSession session;
  if (!openFlexSession(map.code, map.order, a.has("--normalise"), session)) {
    throw CliFailure("the strip of " + identity + " does not fold");
  }
  // Reads the session anew at each call: the first call shows the faces the folding ends with, the
  // second those after the flexes.
  const auto faces = [&] {
    const FacePair shown = shownFaces(session);
    out.write(flexingLine(identity, shown.a, shown.b) + "\n");
  };
  faces();
  bool refused = false;
  if (a.has("--do")) {
    // A refused pinch doesn't end the command. The faces reached so far are still written, and
    // --traverse and --states still answer.
    refused = applyFlexes(session, flexes).refused;
    if (refused) out.write(noPinchLine() + "\n");
    faces();
  }
  if (a.has("--traverse")) {
    const Traverse t = traverseFromHere(session);
    out.write(traverseLine(t.flexes, t.pinches, static_cast<int>(t.states.size()), t.faces) + "\n");
  }
  if (a.has("--states")) out.write(statesLine(session.states) + "\n");
  out.finish();
  // The output has been finished by now, so a refusal shows in the status and in its own line, and
  // the results are kept.
  return refused ? 1 : 0;
}
