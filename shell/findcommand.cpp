#include "shell/findcommand.h"

#include <optional>

#include "catalogue/mapidentity.h"
#include "forms/messagelog.h"
#include "forms/quorvane3.h"
#include "platform/application.h"
#include "platform/inputquery.h"
#include "shell/navigationcommands.h"
#include "shell/program.h"
#include "shell/statusline.h"
#include "shell/viewcommand.h"
#include "viewer/findmap.h"

void findMap() {
  std::string text = programState().lastFindText;
  std::string failure;
  // What cannot be found is said in the dialog, which stays for another try.
  while (platform::inputQuery("Find map", findPrompt, text, failure)) {
    programState().lastFindText = text;
    failure = findMapCommand(text);
    if (failure.empty()) return;
  }
}

void showFoundMap(int index) {
  const Catalogue& catalogue = programState().catalogue;
  keepGridShown();
  Tfparameters& form = *fparameters;
  setFieldValue(form.torder, catalogue.orderOfIndex(index));
  setFieldValue(form.tview, catalogue.numberInOrder(index));
  setFieldValue(form.tnumber, 1);
  viewMaps();
}

MapMatches searchWithProgress(const std::function<MapMatches(const MatchProgress&)>& search) {
  // Only a search through whole orders reports progress; from its first
  // report on the windows wait for it.
  std::optional<platform::BusyScope> busy;
  return search([&busy](double fraction, const std::string& caption) {
    if (!busy) busy.emplace();
    platform::application().progress(fraction, caption);
  });
}

std::string findMapCommand(const std::string& text) {
  const Catalogue& catalogue = programState().catalogue;
  const MapMatches matches = searchWithProgress(
      [&](const MatchProgress& progress) { return matchMapText(catalogue, text, progress); });
  const FindOutcome outcome = findOutcomeOf(catalogue, text, matches);
  for (const std::string& line : outcome.lines) logText(line);
  if (outcome.found != 0) showFoundMap(outcome.found);
  // The status bar tells what came of it: the map found, or why none was.
  if (!outcome.lines.empty()) setOutcome(outcome.lines.back());
  for (const std::string& line : outcome.linesAfter) logText(line);
  return matches.matches.empty() ? matches.failure : std::string();
}
