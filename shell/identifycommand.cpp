/*
 * Runs the paper strip search for the Identify dialog and shows the match picked from its answer.
 * The two steps share one list of catalogue indices: identifyAnswer refills it on every search,
 * and showIdentified looks a list position up in it. A position therefore refers to the latest
 * answer.
 */
#include "shell/identifycommand.h"

#include <vector>

#include "catalogue/mapidentity.h"
#include "forms/messagelog.h"
#include "forms/quorvane1.h"
#include "shell/findcommand.h"
#include "shell/program.h"
#include "shell/statusline.h"
#include "viewer/findmap.h"

namespace {

// The catalogue indices of the dialog's list, in its order.
std::vector<int>& identified() {
  // Created empty on first use and kept for the whole run, so the answer outlives the call that
  // built it.
  static std::vector<int> indices;
  return indices;
}

}  // namespace

void identifyFlexagon() { fmain->IdentifyDialog1.execute(); }

platform::IdentifyAnswer identifyAnswer(const platform::IdentifyEntry& entry) {
  const Catalogue& catalogue = programState().catalogue;
  const MapMatches found = searchWithProgress([&](const MatchProgress& progress) {
    return identifyPaperStrip(catalogue, entry.digits, entry.front, entry.back, progress);
  });
  platform::IdentifyAnswer answer;
  answer.note = found.note.empty() ? found.note : found.note + ".";
  // The old indices go even when the new search finds nothing, so a position from an earlier list
  // no longer selects a map.
  identified().clear();
  for (const MapMatch& match : found.matches) {
    identified().push_back(match.index);
    // Pushed in step with the index above: line k of the dialog is entry k of the kept list. The
    // flag is true from two readings on.
    answer.matches.push_back(matchLine(catalogue, match, found.readings > 1));
  }
  if (found.matches.empty()) {
    answer.failure = found.failure;
    tellOutcome(found.failure);
  }
  return answer;
}

void showIdentified(int k) {
  // After an answer with three matches, 0 to 2 pass; after an empty one every position is ignored.
  if (k < 0 || k >= static_cast<int>(identified().size())) return;
  const int index = identified()[static_cast<std::size_t>(k)];
  const std::string found = "Found: " + mapIdentity(programState().catalogue, index);
  logText(found);
  showFoundMap(index);
  setOutcome(found);
}
