#include "viewer/findondemand.h"

#include <bit>

#include "catalogue/generation.h"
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

}  // namespace

FindOutcome findMapOnDemand(Catalogue& catalogue, const std::string& text,
                            const std::function<void(double, const std::string&)>& progress) {
  // A text that names no order the program knows needs only a catalogue
  // that is ready, so that Find map says what is wrong with the text.
  int n = orderNeeded(parseFindQuery(text));
  if (n < firstOrder || n > maxOrder) n = firstOrder;
  generateUpTo(catalogue, n, [&](double fraction) {
    if (progress) progress(fraction, "Generating to order " + std::to_string(n));
  });
  return findMapText(catalogue, text, progress);
}
