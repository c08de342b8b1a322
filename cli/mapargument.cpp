#include "cli/mapargument.h"

#include "cli/cliarguments.h"
#include "viewer/findondemand.h"

std::vector<int> findMaps(Catalogue& catalogue, const std::string& text,
                          std::vector<std::string>& notes) {
  const FindOutcome outcome = findMapOnDemand(catalogue, text);
  if (outcome.found == 0) {
    throw CliFailure(outcome.lines.empty() ? "Not found: " + text : outcome.lines.back());
  }
  notes = outcome.linesAfter;
  return outcome.matches;
}

int resolveMap(Catalogue& catalogue, const std::string& text) {
  std::vector<std::string> notes;
  return findMaps(catalogue, text, notes).front();
}
