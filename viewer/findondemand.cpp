#include "viewer/findondemand.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <optional>

#include "catalogue/generation.h"
#include "catalogue/mapbynumber.h"
#include "catalogue/maplocation.h"
#include "catalogue/ordermaps.h"
#include "strips/findquery.h"

namespace {

// The order a catalogue index lies in, as far as the table reaches.
int orderOfIndex(long long index) {
  long long last = 0;
  for (int n = firstOrder; n <= maxOrder; ++n) {
    last += knownOrderTypes(n);
    if (index <= last || last >= lastSlot) return n;
  }
  return maxOrder;
}

// The highest order the query can find a map in; 0 when it names none.
int orderNeeded(const FindQuery& query) {
  switch (query.form) {
    case FindQuery::Form::index:
      return query.index >= 1 ? orderOfIndex(query.index) : 0;
    case FindQuery::Form::orderNumber:
      return query.order;
    case FindQuery::Form::code:
      return query.bits > 0 ? orderOfCodeShape(query.bits, std::popcount(query.code))
                            : orderOfCode(query.code);
    case FindQuery::Form::strip: {
      int n = 0;
      for (const StripText& strip : query.strips) n = std::max(n, strip.n);
      return n;
    }
    case FindQuery::Form::none:
      break;
  }
  return 0;
}

// Generates into catalogue the orders the text needs.
void generateForText(Catalogue& catalogue, const FindQuery& query,
                     const std::function<void(double, const std::string&)>& progress) {
  // A text that names no order the program knows needs only a catalogue
  // that is ready, so that Find map says what is wrong with the text.
  int n = orderNeeded(query);
  if (n < firstOrder || n > maxOrder) n = firstOrder;
  // The table holds nothing of the highest order, only its count, which
  // only a number within it needs: a code or strip of it is read without.
  if (query.form == FindQuery::Form::code && n == maxOrder) n = firstOrder;
  if (query.form != FindQuery::Form::orderNumber) n = std::min(n, maxOrder - 1);
  generateUpTo(catalogue, n, [&](double fraction) {
    if (progress) progress(fraction, "Generating to order " + std::to_string(n));
  });
}

// The map numbered past the table's end that the query names, found by
// scanning its order; none when it names another or its order has fewer.
std::optional<NamedMap> mapNumberedPastTable(
    Catalogue& catalogue, const FindQuery& query,
    const std::function<void(double, const std::string&)>& progress) {
  const int n = query.order;
  if (query.form != FindQuery::Form::orderNumber || n < maxOrder - 1 || n > maxOrder ||
      query.number < 1 || query.number > INT_MAX) {
    return std::nullopt;
  }
  const int number = static_cast<int>(query.number);
  // Once the order is counted, a number past its count needs no scan.
  const MapLookup before = locateNumber(catalogue, n, number).outcome;
  if (before == MapLookup::found || before == MapLookup::outOfRange) return std::nullopt;
  const MapCode code = scanForMapNumbered(catalogue, n, number, [&](double fraction) {
    if (progress) progress(fraction, "Scanning order " + std::to_string(n));
  });
  // The scan leaves the table's part of the order stored: a number there is
  // found as Find map finds it.
  if (code == 0 || locateNumber(catalogue, n, number).outcome != MapLookup::beyondTableLimit) {
    return std::nullopt;
  }
  return uncataloguedMap(code, n, number);
}

}  // namespace

MapFinding findNamedMapOnDemand(Catalogue& catalogue, const std::string& text,
                                const std::function<void(double, const std::string&)>& progress) {
  const FindQuery query = parseFindQuery(text);
  if (std::optional<NamedMap> past = mapNumberedPastTable(catalogue, query, progress)) {
    MapFinding finding;
    finding.matchLines.push_back(mapCaption(*past));
    finding.maps.push_back(std::move(*past));
    return finding;
  }
  generateForText(catalogue, query, progress);
  return findNamedMap(catalogue, text, progress);
}
