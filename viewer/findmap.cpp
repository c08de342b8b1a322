/*
 * Puts the matches of a typed text into words for the user and indices for the program.
 * findMapText has the matcher read the text and passes the result to findOutcomeOf, which builds
 * the messages in the order they are shown. The front match is the map to show, so the matcher's
 * order decides it.
 */
#include "viewer/findmap.h"

#include <algorithm>
#include <vector>

#include "catalogue/mapidentity.h"
#include "platform/textformat.h"

const char* const findPrompt =
    "#12\tthe map with catalogue index 12\n"
    "9/8\tmap 8 of order 9\n"
    "624 or 624o\ta code in octal, read from any bit, either way\n"
    "110010100\ta code's bits, read from any bit, either way\n"
    "11101\tthe digits of a strip (or 11101s), read from any triangle, either way, either side\n"
    "11101 12342 34551\ta strip with its front faces, then its back faces, numbered as you like";

using platform::formatText;

std::string matchLine(const Catalogue& catalogue, const MapMatch& match, bool withReading) {
  std::string line = mapIdentityAndCode(catalogue, match.index);
  if (withReading) line += ", " + match.reading;
  return line;
}

FindOutcome findOutcomeOf(const Catalogue& catalogue, const std::string& text,
                          const MapMatches& found) {
  FindOutcome outcome;
  if (!found.note.empty()) outcome.lines.push_back(found.note + ".");
  // With no match, found stays 0, which findNamedMap takes as nothing found.
  if (found.matches.empty()) {
    outcome.lines.push_back(found.failure);
    return outcome;
  }
  const bool severalReadings = found.readings > 1;
  if (found.matches.size() > 1) {
    outcome.lines.push_back(formatText("%d maps match %s:", static_cast<int>(found.matches.size()),
                                       echoedText(text).c_str()));
    for (const MapMatch& match : found.matches) {
      outcome.lines.push_back(matchLine(catalogue, match, severalReadings));
    }
  }
  // findNamedMap drops this line by its "Found: " prefix, so the two must change together.
  outcome.lines.push_back("Found: " + mapIdentity(catalogue, found.matches.front().index));
  outcome.found = found.matches.front().index;
  for (const MapMatch& match : found.matches) {
    outcome.matches.push_back(match.index);
    outcome.matchLines.push_back(matchLine(catalogue, match, severalReadings));
  }
  // A single match gets no list above, so its reading is told here instead.
  if (severalReadings && found.matches.size() == 1) {
    outcome.linesAfter.push_back(formatText("Read %s as %s.", echoedText(text).c_str(),
                                            found.matches.front().reading.c_str()));
  }
  return outcome;
}

FindOutcome findMapText(const Catalogue& catalogue, const std::string& text,
                        const std::function<void(double, const std::string&)>& progress) {
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  // Blank text gives npos, and substr from there would throw. For "  9/8 ", first is 2 and last 4,
  // so 3 characters are kept.
  const std::string trimmed = first == std::string::npos ? "" : text.substr(first, last - first + 1);
  return findOutcomeOf(catalogue, trimmed, matchMapText(catalogue, text, progress));
}
