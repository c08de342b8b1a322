#include "viewer/flexfind.h"

#include "catalogue/canonicalcode.h"
#include "catalogue/mapidentity.h"
#include "catalogue/maplocation.h"
#include "strips/findquery.h"
#include "viewer/findmap.h"

const char* const flexPrompt =
    "A map as Find map takes it: #12, 9/8, a code in octal or bits, strip digits.\n"
    "A code of a map the table does not hold (orders 20 and 21) is flexed from the code.";

FlexTarget findFlexTarget(const Catalogue& catalogue, const std::string& text,
                          const std::function<void(double, const std::string&)>& progress) {
  FlexTarget target;
  const FindQuery query = parseFindQuery(text);
  // Strip digits may be a code's bits too; where the table cannot answer for
  // that order, the code is the reading that can still be flexed.
  if (query.form == FindQuery::Form::code || query.codeToo) {
    const MapLocation at = locateCode(catalogue, query.code, query.bits);
    // The model works from the code: a map the table has no room for, or of
    // an order not generated, flexes as well as any.
    if (at.outcome == MapLookup::beyondTableLimit || at.outcome == MapLookup::notGenerated) {
      target.found = true;
      target.order = at.order;
      target.code = canonicalCode(query.code, codeBits(at.order));
      target.identity = octalCode(target.code);
      return target;
    }
  }
  FindOutcome outcome = findMapText(catalogue, text, progress);
  if (outcome.found == 0) {
    target.lines = std::move(outcome.lines);
    return target;
  }
  // The line naming the map found is the flexing line's business.
  for (std::string& line : outcome.lines) {
    if (line.rfind("Found: ", 0) != 0) target.lines.push_back(std::move(line));
  }
  target.found = true;
  target.index = outcome.found;
  target.order = catalogue.orderOfIndex(outcome.found);
  target.code = catalogue.mapTable[outcome.found];
  target.identity = mapIdentity(catalogue, outcome.found);
  return target;
}

std::string flexTextFor(int index) { return "#" + std::to_string(index); }
