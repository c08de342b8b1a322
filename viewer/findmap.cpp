#include "viewer/findmap.h"

#include <algorithm>
#include <vector>

#include "catalogue/mapidentity.h"
#include "catalogue/maplocation.h"
#include "platform/textformat.h"
#include "strips/findquery.h"
#include "strips/stripsearch.h"

const char* const findPrompt =
    "#12\tthe map with catalogue index 12\n"
    "9/8\tmap 8 of order 9\n"
    "624 or 624o\ta code in octal, read from any bit, either way\n"
    "110010100\ta code's bits, read from any bit, either way\n"
    "11101\tthe digits of a strip (or 11101s), read from any triangle, either way, either side\n"
    "11101 12342 34551\ta strip with its front faces, then its back faces, numbered as you like";

namespace {

using platform::formatText;
using Progress = std::function<void(double, const std::string&)>;

// Echoes of what the user typed are cut so a line stays a line.
std::string shortened(const std::string& text) {
  return text.size() <= 60 ? text : text.substr(0, 57) + "...";
}

// A find under way: what it looks in and what it has to say.
class Find {
 public:
  Find(const Catalogue& catalogue, const Progress& progress)
      : catalogue_(catalogue), progress_(progress) {}

  FindOutcome run(const FindQuery& query) {
    switch (query.form) {
      case FindQuery::Form::index:
        findIndex(query);
        break;
      case FindQuery::Form::orderNumber:
        findNumber(query);
        break;
      case FindQuery::Form::code:
        findCode(query);
        break;
      case FindQuery::Form::strip:
        findStrip(query);
        break;
      case FindQuery::Form::none:
        if (query.problem.empty()) {
          log(formatText(
              "Not found: \"%s\" is none of #INDEX, ORDER/NUMBER, a code in octal (624 or "
              "624o) or bits (110010100), or strip digits (11101, face numbers may follow).",
              shortened(query.text).c_str()));
        } else {
          log(formatText("Not found: \"%s\": %s.", shortened(query.text).c_str(),
                         query.problem.c_str()));
        }
        break;
    }
    return std::move(outcome_);
  }

 private:
  void log(std::string line) { outcome_.lines.push_back(std::move(line)); }

  // The map is shown alone, as a middle click would, without touching the face numbers.
  void show(int index) {
    log("Found: " + mapIdentity(catalogue_, index));
    outcome_.found = index;
    if (outcome_.matches.empty()) outcome_.matches.push_back(index);
  }

  int lastGeneratedIndex() const {
    const int* orderLast = catalogue_.orderLast;
    return *std::max_element(orderLast + firstOrder, orderLast + maxOrder + 1);
  }

  // How much of a cut order the table holds, and of how many maps when counted.
  std::string tableHolds(int n) const {
    const int stored = catalogue_.orderCount(n);
    const int counted = catalogue_.orderTypes[n];
    if (counted > 0) {
      return "the table holds the first " + std::to_string(stored) + " of the " +
             std::to_string(counted) + " maps of order " + std::to_string(n);
    }
    return "the table holds the first " + std::to_string(stored) + " maps of order " +
           std::to_string(n) + " (Generate with Abort at limit off counts them all)";
  }

  // `what` names the map asked for, or is empty when the order was asked for.
  void logNotGenerated(const std::string& what, int n) {
    const std::string subject = what.empty() ? "" : what + ": ";
    if (!catalogue_.ready) {
      log(formatText("Not found: %snothing has been generated yet. To initialize press Generate.",
                     subject.c_str()));
    } else if (what.empty()) {
      log(formatText(
          "Not found: order %d has not been generated; set Last order to %d or more and press "
          "Generate.",
          n, n));
    } else {
      log(formatText(
          "Not found: %s is a map of order %d, which has not been generated; set Last order to "
          "%d or more and press Generate.",
          what.c_str(), n, n));
    }
  }

  // `more` ends the line: what can still be done with the map.
  void logBeyondTableLimit(const std::string& what, int n, const char* more = "") {
    if (n == maxOrder || catalogue_.orderCount(n) <= 0) {
      log(formatText(
          "Not found: %s is a map of order %d, which lies beyond the table limit (%d maps)%s.",
          what.c_str(), n, lastSlot, more));
    } else {
      log(formatText("Not found: %s lies beyond the table limit: %s%s.", what.c_str(),
                     tableHolds(n).c_str(), more));
    }
  }

  void findIndex(const FindQuery& query) {
    const std::string what = "#" + std::to_string(query.index);
    const MapLocation at = locateIndex(catalogue_, query.index);
    switch (at.outcome) {
      case MapLookup::found:
        show(at.index);
        break;
      case MapLookup::outOfRange:
        log(formatText("Not found: %s: catalogue indices start at #1.", what.c_str()));
        break;
      case MapLookup::beyondTableLimit:
        log(formatText("Not found: %s lies beyond the table limit (%d maps).", what.c_str(),
                       lastSlot));
        break;
      default:
        if (!catalogue_.ready) {
          logNotGenerated(what, 0);
        } else {
          log(formatText(
              "Not found: %s is not in the catalogue, which holds #1 to #%d; raise Last order "
              "and press Generate.",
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
        show(at.index);
        break;
      case MapLookup::outOfRange:
        if (at.order == 0) {
          log(formatText("Not found: %s: there is no order %d; orders run from %d to %d.",
                         what.c_str(), n, firstOrder, maxOrder));
        } else {
          const int count = std::max(catalogue_.orderTypes[n], catalogue_.orderCount(n));
          log(formatText("Not found: %s: order %d has %d maps, numbered from 1.", what.c_str(), n,
                         count));
        }
        break;
      case MapLookup::beyondTableLimit:
        logBeyondTableLimit(what, n);
        break;
      default:
        logNotGenerated("", n);
        break;
    }
  }

  void findCode(const FindQuery& query) {
    const std::string what = shortened(query.text);
    const MapLocation at = locateCode(catalogue_, query.code, query.bits);
    switch (at.outcome) {
      case MapLookup::found:
        show(at.index);
        if (query.couldBeStrip) {
          outcome_.linesAfter.push_back(
              formatText("Read %s as a code's bits; %ss reads it as strip digits.", what.c_str(),
                         what.c_str()));
        }
        break;
      case MapLookup::beyondTableLimit:
        // The flexing model needs only the code.
        logBeyondTableLimit(what, at.order, "; Flex... (Ctrl+E) can still flex it from its code");
        break;
      case MapLookup::notGenerated:
        logNotGenerated(what, at.order);
        break;
      default:
        log(formatText("Not found: %s is no walk of any order %d to %d.", what.c_str(), firstOrder,
                       maxOrder));
        break;
    }
  }

  static std::string digitsText(const StripText& strip) {
    std::string text;
    for (int k = strip.n - 1; k >= 0; --k) text += ((strip.digits >> k) & 1) != 0 ? '1' : '0';
    return text;
  }

  // Why one reading of the strip found nothing, as part of a line.
  std::string nothingFound(const StripText& strip, const StripSearch& search) const {
    const int n = strip.n;
    const int count = catalogue_.orderCount(n);
    const std::string digits = digitsText(strip);
    std::string why;
    if (n == maxOrder) {
      why = "order " + std::to_string(maxOrder) + " lies beyond the table limit";
    } else if (count <= 0) {
      why = "order " + std::to_string(n) + " has not been generated; set Last order to " +
            std::to_string(n) + " or more and press Generate";
    } else if (search.withDigits > 0) {
      why = std::to_string(search.withDigits) + (search.withDigits == 1 ? " map" : " maps") +
            " of order " + std::to_string(n) + " with the strip " + digits +
            (search.withDigits == 1 ? " has" : " have") + " other face numbers";
    } else {
      why = "no map of order " + std::to_string(n) + " has the strip " + digits;
      if (catalogue_.orderLast[n] == lastSlot) why += " among the first " + std::to_string(count);
    }
    return why;
  }

  void findStrip(const FindQuery& query) {
    if (!catalogue_.ready) {
      logNotGenerated(shortened(query.text), 0);
      return;
    }
    double total = 0;
    for (const StripText& strip : query.strips)
      total += std::max(catalogue_.orderCount(strip.n), 1);
    double done = 0;
    std::vector<int> matches;
    std::string why;
    for (const StripText& strip : query.strips) {
      const double share = std::max(catalogue_.orderCount(strip.n), 1);
      const StripSearch search = searchStrip(catalogue_, strip, [&](double fraction) {
        if (progress_) {
          progress_((done + fraction * share) / total,
                    "Searching order " + std::to_string(strip.n));
        }
      });
      done += share;
      matches.insert(matches.end(), search.matches.begin(), search.matches.end());
      if (search.matches.empty()) why += (why.empty() ? "" : "; ") + nothingFound(strip, search);
    }
    if (matches.empty()) {
      log(formatText("Not found: %s.", why.c_str()));
      return;
    }
    if (matches.size() > 1) {
      log(formatText("%d maps match %s:", static_cast<int>(matches.size()),
                     shortened(query.text).c_str()));
      for (const int index : matches) log(mapIdentityAndCode(catalogue_, index));
    }
    outcome_.matches = matches;
    show(matches.front());
  }

  const Catalogue& catalogue_;
  const Progress& progress_;
  FindOutcome outcome_;
};

}  // namespace

FindOutcome findMapText(const Catalogue& catalogue, const std::string& text,
                        const std::function<void(double, const std::string&)>& progress) {
  return Find(catalogue, progress).run(parseFindQuery(text));
}
