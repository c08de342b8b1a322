/*
 * Resolves a MAP argument by the same search the find command uses, taking the first match or
 * throwing CliFailure with the search's last line.
 */
#include "cli/mapargument.h"

#include "cli/cliarguments.h"
#include "viewer/findondemand.h"

NamedMap resolveMap(Catalogue& catalogue, const std::string& text) {
  MapFinding finding = findNamedMapOnDemand(catalogue, text);
  if (!finding.found()) {
    throw CliFailure(finding.lines.empty() ? "Not found: " + text : finding.lines.back());
  }
  return std::move(finding.maps.front());
}
