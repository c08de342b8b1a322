/*
 * Looks a parsed query up in the catalogue under each reading it carries and explains itself when
 * none matches. A Matcher serves one query: run picks the lookups by the query's form, found
 * gathers matches and why gathers reasons. Both lists fill side by side, but the reasons become
 * the failure text only if no reading matched. The public entry points differ in how the query is
 * parsed and all end in matchQuery.
 */
#include "viewer/mapmatches.h"

#include <algorithm>
#include <vector>

#include "catalogue/maplocation.h"
#include "platform/echotext.h"
#include "platform/textformat.h"
#include "strips/stripsearch.h"

namespace {

using platform::formatText;

const char* const codeBitsReading = "a code's bits";

// A search under way: what it looks in, what it found, and why each reading
// that found nothing did not.
class Matcher {
 public:
  Matcher(const Catalogue& catalogue, const MatchProgress& progress)
      : catalogue_(catalogue), progress_(progress) {}

  // Good for one call per Matcher, since the result is moved out at the end while the reasons stay
  // behind.
  MapMatches run(const FindQuery& query) {
    result_.note = query.note;
    switch (query.form) {
      case FindQuery::Form::index:
        result_.readings = 1;
        findIndex(query);
        break;
      case FindQuery::Form::orderNumber:
        result_.readings = 1;
        findNumber(query);
        break;
      case FindQuery::Form::code:
        result_.readings = 1;
        findCode(query, query.bits != 0 ? codeBitsReading : "a code in octal");
        break;
      case FindQuery::Form::strip:
        // Each strip counts as one reading and the code as one more: two strips with codeToo set
        // give 3.
        result_.readings = static_cast<int>(query.strips.size()) + (query.codeToo ? 1 : 0);
        findStrips(query);
        // The code comes after the strips so that a map reached both ways keeps its strip reading.
        if (query.codeToo) findCode(query, codeBitsReading);
        break;
      case FindQuery::Form::none:
        if (query.problem.empty()) {
          why(formatText("\"%s\" is none of #INDEX, ORDER/NUMBER, a code in octal (624 or 624o) or "
                         "bits (110010100), or strip digits (11101, face numbers may follow)",
                         echoedText(query.text).c_str()));
        } else {
          why(formatText("\"%s\": %s", echoedText(query.text).c_str(), query.problem.c_str()));
        }
        break;
    }
    // One match is enough to drop the reasons of the readings that failed. Otherwise the clauses
    // are joined in the order they were tried, as "Not found: A; B.".
    if (result_.matches.empty()) {
      std::string joined;
      for (const std::string& clause : reasons_) joined += (joined.empty() ? "" : "; ") + clause;
      result_.failure = "Not found: " + joined + ".";
    }
    // A member is not moved implicitly on return; without the move the match list would be copied.
    return std::move(result_);
  }

 private:
  void why(std::string clause) { reasons_.push_back(std::move(clause)); }

  // Keeps the first reading of an index and ignores repeats, so the order in which the lookups run
  // decides which reading is shown.
  void found(int index, const std::string& reading) {
    const bool known = std::any_of(result_.matches.begin(), result_.matches.end(),
                                   [index](const MapMatch& m) { return m.index == index; });
    if (!known) result_.matches.push_back({index, reading});
  }

  int lastGeneratedIndex() const {
    const int* orderLast = catalogue_.orderLast;
    // The end pointer is one past maxOrder, so that order's entry is compared too.
    return *std::max_element(orderLast + firstOrder, orderLast + maxOrder + 1);
  }

  // How much of a cut order the table holds, and of how many maps when counted.
  std::string tableHolds(int n) const {
    const int stored = catalogue_.orderCount(n);
    const int counted = catalogue_.orderTypes[n];
    // With a total known for the order, the text sets the stored number against it; without one it
    // gives the stored number alone.
    if (counted > 0) {
      return "the table holds the first " + std::to_string(stored) + " of the " +
             std::to_string(counted) + " maps of order " + std::to_string(n);
    }
    return "the table holds the first " + std::to_string(stored) + " maps of order " +
           std::to_string(n) + " (Generate with Abort at limit off counts them all)";
  }

  // `what` names the map asked for, or is empty when the order was asked for.
  void notGenerated(const std::string& what, int n) {
    const std::string subject = what.empty() ? "" : what + ": ";
    // Tested before the order is looked at, so callers that have no order to name may pass 0 while
    // the catalogue is not ready.
    if (!catalogue_.ready) {
      why(formatText("%snothing has been generated yet. To initialize press Generate",
                     subject.c_str()));
    } else if (what.empty()) {
      why(formatText(
          "order %d has not been generated; set Last order to %d or more and press Generate", n,
          n));
    } else {
      why(formatText("%s is a map of order %d, which has not been generated; set Last order to "
                     "%d or more and press Generate",
                     what.c_str(), n, n));
    }
  }

  // `more` ends the reason: what can still be done with the map.
  void beyondTableLimit(const std::string& what, int n, const char* more = "") {
    // With no stored maps of the order to speak of, the reason names the size of the whole table;
    // otherwise it tells how much of the order is held.
    if (n == maxOrder || catalogue_.orderCount(n) <= 0) {
      why(formatText("%s is a map of order %d, which lies beyond the table limit (%d maps)%s",
                     what.c_str(), n, lastSlot, more));
    } else {
      why(formatText("%s lies beyond the table limit: %s%s", what.c_str(), tableHolds(n).c_str(),
                     more));
    }
  }

  void findIndex(const FindQuery& query) {
    const std::string what = "#" + std::to_string(query.index);
    const MapLocation at = locateIndex(catalogue_, query.index);
    switch (at.outcome) {
      case MapLookup::found:
        found(at.index, "a catalogue index");
        break;
      case MapLookup::outOfRange:
        why(formatText("%s: catalogue indices start at #1", what.c_str()));
        break;
      case MapLookup::beyondTableLimit:
        why(formatText("%s lies beyond the table limit (%d maps)", what.c_str(), lastSlot));
        break;
      default:
        // An unready catalogue has no index range to quote, so that case goes to notGenerated
        // instead.
        if (!catalogue_.ready) {
          notGenerated(what, 0);
        } else {
          why(formatText("%s is not in the catalogue, which holds #1 to #%d; raise Last order "
                         "and press Generate",
                         what.c_str(), lastGeneratedIndex()));
        }
        break;
    }
  }

  void findNumber(const FindQuery& query) {
    const std::string what = std::to_string(query.order) + "/" + std::to_string(query.number);
    const int n = query.order;
    const MapLocation at = locateNumber(catalogue_, n, query.number);
    switch (at.outcome) {
      case MapLookup::found:
        found(at.index, "an order and a number");
        break;
      case MapLookup::outOfRange:
        // An out-of-range answer has two causes: order 0 in the location means the order itself
        // does not exist, any other order means that only the number is wrong.
        if (at.order == 0) {
          why(formatText("%s: there is no order %d; orders run from %d to %d", what.c_str(), n,
                         firstOrder, maxOrder));
        } else {
          // The counted total can be lower than what is stored when the order was not counted, so
          // the larger is quoted: 0 counted and 40 stored gives 40.
          const int count = std::max(catalogue_.orderTypes[n], catalogue_.orderCount(n));
          why(formatText("%s: order %d has %d maps, numbered from 1", what.c_str(), n, count));
        }
        break;
      case MapLookup::beyondTableLimit:
        beyondTableLimit(what, n);
        break;
      default:
        // The empty name makes the reason speak of the order, since the number cannot be checked
        // before the order is generated.
        notGenerated("", n);
        break;
    }
  }

  void findCode(const FindQuery& query, const char* reading) {
    // When strips were searched as well, the prefix tells this clause apart from theirs in the
    // joined failure text.
    const std::string what = query.codeToo ? "as a code's bits, " + echoedText(query.text)
                                           : echoedText(query.text);
    const MapLocation at = locateCode(catalogue_, query.code, query.bits);
    switch (at.outcome) {
      case MapLookup::found:
        found(at.index, reading);
        break;
      case MapLookup::beyondTableLimit:
        // The flexing model needs only the code.
        beyondTableLimit(what, at.order, "; Flex... (Ctrl+E) can still flex it from its code");
        break;
      case MapLookup::notGenerated:
        notGenerated(what, at.order);
        break;
      default:
        why(formatText("%s is no walk of any order %d to %d", what.c_str(), firstOrder, maxOrder));
        break;
    }
  }

  static std::string digitsText(const StripText& strip) {
    std::string text;
    // The first digit sits in the highest of the n bits, so the loop runs downwards: n = 5 with
    // digits 29 gives "11101".
    for (int k = strip.n - 1; k >= 0; --k) text += ((strip.digits >> k) & 1) != 0 ? '1' : '0';
    return text;
  }

  // Why one reading of the strip found nothing.
  std::string nothingFound(const StripText& strip, const StripSearch& search) const {
    const int n = strip.n;
    const int count = catalogue_.orderCount(n);
    const std::string digits = digitsText(strip);
    std::string clause;
    // The tests run from the broadest obstacle to the narrowest: an order the table cannot hold,
    // one not generated, digits found with other face numbers, and last digits not found at all. A
    // later clause would mislead if an earlier one applied.
    if (n == maxOrder) {
      clause = "order " + std::to_string(maxOrder) + " lies beyond the table limit";
    } else if (count <= 0) {
      clause = "order " + std::to_string(n) + " has not been generated; set Last order to " +
               std::to_string(n) + " or more and press Generate";
    } else if (search.withDigits > 0) {
      clause = std::to_string(search.withDigits) + (search.withDigits == 1 ? " map" : " maps") +
               " of order " + std::to_string(n) + " with the strip " + digits +
               (search.withDigits == 1 ? " has" : " have") + " other face numbers";
    } else {
      clause = "no map of order " + std::to_string(n) + " has the strip " + digits;
      // The table ended within this order, so the search proves nothing about its later maps and
      // the clause is limited to those held.
      if (catalogue_.orderLast[n] == lastSlot) {
        clause += " among the first " + std::to_string(count);
      }
    }
    return clause;
  }

  void findStrips(const FindQuery& query) {
    // Checked once for all strips; otherwise each would report its own order as not generated.
    if (!catalogue_.ready) {
      notGenerated(echoedText(query.text), 0);
      return;
    }
    // Progress is weighted by the number of maps in each strip's order, with at least 1 apiece so
    // that the total is not zero for empty orders. With orders of 300 and 100 maps, halfway
    // through the second reports (300 + 50) / 400 = 0.875.
    double total = 0;
    for (const StripText& strip : query.strips)
      total += std::max(catalogue_.orderCount(strip.n), 1);
    double done = 0;
    for (const StripText& strip : query.strips) {
      const double share = std::max(catalogue_.orderCount(strip.n), 1);
      const StripSearch search = searchStrip(catalogue_, strip, [&](double fraction) {
        // An empty function is allowed and means that nobody listens; calling it would throw.
        if (progress_) {
          progress_((done + fraction * share) / total,
                    "Searching order " + std::to_string(strip.n));
        }
      });
      // Added only after the search, because the callback reads done as the share of the strips
      // before this one.
      done += share;
      for (const int index : search.matches) found(index, strip.reading);
      const std::string clause = nothingFound(strip, search);
      // Two readings of one order (the glue tab at either end) fail alike.
      if (search.matches.empty() &&
          std::find(reasons_.begin(), reasons_.end(), clause) == reasons_.end()) {
        why(clause);
      }
    }
  }

  // Both are references to the caller's objects, so a Matcher must not outlive the call that made
  // it.
  const Catalogue& catalogue_;
  const MatchProgress& progress_;
  MapMatches result_;
  std::vector<std::string> reasons_;
};

}  // namespace

MapMatches matchQuery(const Catalogue& catalogue, const FindQuery& query,
                      const MatchProgress& progress) {
  // A fresh Matcher for each query starts with no matches and no reasons.
  return Matcher(catalogue, progress).run(query);
}

MapMatches matchMapText(const Catalogue& catalogue, const std::string& text,
                        const MatchProgress& progress) {
  return matchQuery(catalogue, parseFindQuery(text), progress);
}

MapMatches identifyPaperStrip(const Catalogue& catalogue, const std::string& digits,
                              const std::string& front, const std::string& back,
                              const MatchProgress& progress) {
  return matchQuery(catalogue, parsePaperStrip(digits, front, back), progress);
}

std::string echoedText(const std::string& text) { return platform::echoText(text, 60); }
