#include "viewer/findnamedmap.h"

#include "catalogue/maplocation.h"
#include "strips/findquery.h"
#include "viewer/findmap.h"

MapFinding findNamedMap(const Catalogue& catalogue, const std::string& text,
                        const std::function<void(double, const std::string&)>& progress) {
  MapFinding finding;
  const FindQuery query = parseFindQuery(text);
  // Strip digits may be a code's bits too; where the table cannot answer for
  // that order, the code is the reading that can still be taken.
  if (query.form == FindQuery::Form::code || query.codeToo) {
    const MapLocation at = locateCode(catalogue, query.code, query.bits);
    // Drawing and folding work from the code: a map the table has no room
    // for, or of an order not generated, is taken as well as any.
    if (at.outcome == MapLookup::beyondTableLimit || at.outcome == MapLookup::notGenerated) {
      finding.maps.push_back(uncataloguedMap(query.code, at.order));
      finding.matchLines.push_back(mapCaption(finding.maps.back()));
      return finding;
    }
  }
  FindOutcome outcome = findMapText(catalogue, text, progress);
  if (outcome.found == 0) {
    finding.lines = std::move(outcome.lines);
    return finding;
  }
  // The line naming the map found is the business of whoever takes it.
  for (std::string& line : outcome.lines) {
    if (line.rfind("Found: ", 0) != 0) finding.lines.push_back(std::move(line));
  }
  for (const int index : outcome.matches) finding.maps.push_back(cataloguedMap(catalogue, index));
  finding.matchLines = std::move(outcome.matchLines);
  finding.linesAfter = std::move(outcome.linesAfter);
  return finding;
}
