#include "viewer/findmap.h"

#include <algorithm>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/mapidentity.h"
#include "catalogue/maplocation.h"
#include "forms/messagelog.h"
#include "forms/quorvane3.h"
#include "platform/application.h"
#include "platform/inputquery.h"
#include "strips/findquery.h"
#include "strips/stripsearch.h"
#include "viewer/viewmaps.h"

std::string lastFindText;

namespace {

// Each line an example and what it finds.
constexpr const char* findPrompt =
    "#12\tthe map with catalogue index 12\n"
    "9/8\tmap 8 of order 9\n"
    "624 or 624o\ta code in octal, read from any bit, either way\n"
    "110010100\ta code's bits, read from any bit, either way\n"
    "11101\tthe digits of a strip (or 11101s), read from any triangle, either way, either side\n"
    "11101 12342 34551\ta strip with its front faces, then its back faces, numbered as you like";

// Echoes of what the user typed are cut so a line stays a line.
std::string shortened(const std::string& text) {
  return text.size() <= 60 ? text : text.substr(0, 57) + "...";
}

int lastGeneratedIndex() {
  return *std::max_element(orderLast + firstOrder, orderLast + maxOrder + 1);
}

// How much of a cut order the table holds, and of how many maps when counted.
std::string tableHolds(int n) {
  const int stored = orderCount(n);
  if (orderTypes[n] > 0) {
    return "the table holds the first " + std::to_string(stored) + " of the " +
           std::to_string(orderTypes[n]) + " maps of order " + std::to_string(n);
  }
  return "the table holds the first " + std::to_string(stored) + " maps of order " +
         std::to_string(n) + " (Generate with Abort at limit off counts them all)";
}

// `what` names the map asked for, or is empty when the order was asked for.
void logNotGenerated(const std::string& what, int n) {
  const std::string subject = what.empty() ? "" : what + ": ";
  if (catalogueReady == 0) {
    logLine("Not found: %snothing has been generated yet. To initialize press Generate.",
            subject.c_str());
  } else if (what.empty()) {
    logLine(
        "Not found: order %d has not been generated; set Last order to %d or more and press "
        "Generate.",
        n, n);
  } else {
    logLine(
        "Not found: %s is a map of order %d, which has not been generated; set Last order to "
        "%d or more and press Generate.",
        what.c_str(), n, n);
  }
}

void logBeyondTableLimit(const std::string& what, int n) {
  if (n == maxOrder || orderCount(n) <= 0) {
    logLine("Not found: %s is a map of order %d, which lies beyond the table limit (%d maps).",
            what.c_str(), n, lastSlot);
  } else {
    logLine("Not found: %s lies beyond the table limit: %s.", what.c_str(), tableHolds(n).c_str());
  }
}

void logMatch(int index) {
  logLine("%s: %llo", mapIdentity(index).c_str(), static_cast<unsigned long long>(mapTable[index]));
}

// Shows the map alone, as a middle click would, without touching the face numbers.
void showFound(int index) {
  logLine("Found: %s", mapIdentity(index).c_str());
  setFieldValue(fparameters->torder, orderOfIndex(index));
  setFieldValue(fparameters->tview, numberInOrder(index));
  setFieldValue(fparameters->tnumber, 1);
  viewMaps();
}

void findIndex(const FindQuery& query) {
  const std::string what = "#" + std::to_string(query.index);
  const MapLocation at = locateIndex(query.index);
  switch (at.outcome) {
    case MapLookup::found:
      showFound(at.index);
      break;
    case MapLookup::outOfRange:
      logLine("Not found: %s: catalogue indices start at #1.", what.c_str());
      break;
    case MapLookup::beyondTableLimit:
      logLine("Not found: %s lies beyond the table limit (%d maps).", what.c_str(), lastSlot);
      break;
    default:
      if (catalogueReady == 0) {
        logNotGenerated(what, 0);
      } else {
        logLine(
            "Not found: %s is not in the catalogue, which holds #1 to #%d; raise Last order "
            "and press Generate.",
            what.c_str(), lastGeneratedIndex());
      }
      break;
  }
}

void findNumber(const FindQuery& query) {
  const std::string what = std::to_string(query.order) + "/" + std::to_string(query.number);
  const int n = query.order;
  const MapLocation at = locateNumber(n, query.number);
  switch (at.outcome) {
    case MapLookup::found:
      showFound(at.index);
      break;
    case MapLookup::outOfRange:
      if (at.order == 0) {
        logLine("Not found: %s: there is no order %d; orders run from 3 to 21.", what.c_str(), n);
      } else {
        const int count = orderTypes[n] > orderCount(n) ? orderTypes[n] : orderCount(n);
        logLine("Not found: %s: order %d has %d maps, numbered from 1.", what.c_str(), n, count);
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
  const MapLocation at = locateCode(query.code, query.bits);
  switch (at.outcome) {
    case MapLookup::found:
      showFound(at.index);
      if (query.couldBeStrip) {
        logLine("Read %s as a code's bits; %ss reads it as strip digits.", what.c_str(),
                what.c_str());
      }
      break;
    case MapLookup::beyondTableLimit:
      logBeyondTableLimit(what, at.order);
      break;
    case MapLookup::notGenerated:
      logNotGenerated(what, at.order);
      break;
    default:
      logLine("Not found: %s is no walk of any order 3 to 21.", what.c_str());
      break;
  }
}

std::string digitsText(const StripText& strip) {
  std::string text;
  for (int k = strip.n - 1; k >= 0; --k) text += ((strip.digits >> k) & 1) != 0 ? '1' : '0';
  return text;
}

// Why one reading of the strip found nothing, as part of a line.
std::string nothingFound(const StripText& strip, const StripSearch& search) {
  const int n = strip.n;
  const std::string digits = digitsText(strip);
  std::string why;
  if (n == maxOrder) {
    why = "order 21 lies beyond the table limit";
  } else if (orderCount(n) <= 0) {
    why = "order " + std::to_string(n) + " has not been generated; set Last order to " +
          std::to_string(n) + " or more and press Generate";
  } else if (search.withDigits > 0) {
    why = std::to_string(search.withDigits) + (search.withDigits == 1 ? " map" : " maps") +
          " of order " + std::to_string(n) + " with the strip " + digits +
          (search.withDigits == 1 ? " has" : " have") + " other face numbers";
  } else {
    why = "no map of order " + std::to_string(n) + " has the strip " + digits;
    if (orderLast[n] == lastSlot) why += " among the first " + std::to_string(orderCount(n));
  }
  return why;
}

void findStrip(const FindQuery& query) {
  if (catalogueReady == 0) {
    logNotGenerated(shortened(query.text), 0);
    return;
  }
  const platform::BusyScope busy;
  double total = 0;
  for (const StripText& strip : query.strips) total += std::max(orderCount(strip.n), 1);
  double done = 0;
  std::vector<int> matches;
  std::string why;
  for (const StripText& strip : query.strips) {
    const double share = std::max(orderCount(strip.n), 1);
    const StripSearch search = searchStrip(strip, [&](double fraction) {
      platform::application().progress((done + fraction * share) / total,
                                       "Searching order " + std::to_string(strip.n));
    });
    done += share;
    matches.insert(matches.end(), search.matches.begin(), search.matches.end());
    if (search.matches.empty()) why += (why.empty() ? "" : "; ") + nothingFound(strip, search);
  }
  if (matches.empty()) {
    logLine("Not found: %s.", why.c_str());
    return;
  }
  if (matches.size() > 1) {
    logLine("%d maps match %s:", static_cast<int>(matches.size()), shortened(query.text).c_str());
    for (const int index : matches) logMatch(index);
  }
  showFound(matches.front());
}

}  // namespace

void findMapText(const std::string& text) {
  const FindQuery query = parseFindQuery(text);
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
        logLine(
            "Not found: \"%s\" is none of #INDEX, ORDER/NUMBER, a code in octal (624 or "
            "624o) or bits (110010100), or strip digits (11101, face numbers may follow).",
            shortened(query.text).c_str());
      } else {
        logLine("Not found: \"%s\": %s.", shortened(query.text).c_str(), query.problem.c_str());
      }
      break;
  }
}

void findMap() {
  std::string text = lastFindText;
  if (!platform::inputQuery("Find map", findPrompt, text)) return;
  lastFindText = text;
  findMapText(text);
}
