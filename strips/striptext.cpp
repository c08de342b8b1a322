/*
 * Turns typed strip digits, and face numbers when given, into one-third strips that a search can
 * look up. stripTextsOf checks that front and back faces come in equal numbers, lets candidatesOf
 * list the ways the digits can be taken, then tests the faces against each way. A way that fails
 * leaves a reason, which reaches the caller only if no way succeeds. glueTabNote puts the same
 * glue tab test into words, trying the two ends in the same order.
 */
#include "strips/striptext.h"

#include <algorithm>
#include <map>

const char* const wholeStripReading = "a whole strip";
const char* const glueTabReading = "a whole strip with its glue tab";
const char* const oneThirdReading = "a one-third strip";

namespace {

// A one-third strip has a triangle for each face.
bool oneThirdLength(int length) { return length >= firstOrder && length <= maxOrder; }

// The order of a whole strip with its glue tab counted; 0 for another count.
int glueTabOrder(int length) {
  // 10 digits leave 1 and give order 3, 64 give order 21; 7 also leave 1, but 7 / 3 = 2 is below
  // the first order, so the answer is 0.
  return length % 3 == 1 && oneThirdLength(length / 3) ? length / 3 : 0;
}

// Needs at least count digits. The first becomes the highest bit, so "110" gives 6, and a
// character other than '1' counts as 0.
MapCode digitsValue(const std::string& digits, int count) {
  MapCode value = 0;
  for (int k = 0; k < count; ++k) value = (value << 1) | (digits[k] == '1' ? 1 : 0);
  return value;
}

// The faces of the first n of the typed triangles, when the three copies
// agree: an odd strip's middle copy is turned over, front and back exchanged.
bool firstThirdFaces(const std::vector<int>& front, const std::vector<int>& back, int n,
                     StripText& strip) {
  const bool odd = n % 2 == 1;
  // With only n faces typed there is no second copy, and the loop lets them pass. For n = 3,
  // triangle 4 is in the middle copy: j is 1, so its front must equal back[1] and its back
  // front[1].
  for (int k = n; k < static_cast<int>(front.size()); ++k) {
    const bool turned = odd && (k / n) % 2 == 1;
    const int j = k % n;
    if (front[k] != (turned ? back[j] : front[j]) || back[k] != (turned ? front[j] : back[j])) {
      return false;
    }
  }
  strip.frontFaces.assign(front.begin(), front.begin() + n);
  strip.backFaces.assign(back.begin(), back.begin() + n);
  return true;
}

// n faces, each on exactly two sides of triangles, and never one triangle's
// both sides.
bool facesNameAStrip(const StripText& strip) {
  std::map<int, int> sides;
  for (int k = 0; k < strip.n; ++k) {
    if (strip.frontFaces[k] == strip.backFaces[k]) return false;
    ++sides[strip.frontFaces[k]];
    ++sides[strip.backFaces[k]];
  }
  // The numbers need not run from 1 to n. Counting them is not enough: fronts 1, 1, 1 with backs
  // 2, 2, 3 name three faces, but on 3, 2 and 1 sides.
  return static_cast<int>(sides.size()) == strip.n &&
         std::all_of(sides.begin(), sides.end(), [](const auto& face) { return face.second == 2; });
}

// One way to take the typed digits: which of them, as a strip of order n.
struct Candidate {
  std::string digits;
  std::vector<int> front, back;
  int n;
  const char* reading;
};

// Works on its own copy, so the caller's faces stay whole for the next candidate.
std::vector<int> without(std::vector<int> faces, std::size_t at) {
  if (at < faces.size()) faces.erase(faces.begin() + static_cast<long>(at));
  return faces;
}

// The order of the pushes is the order of preference stripTextsOf keeps. Readings do not exclude
// one another: 12 digits can be a whole strip of order 4 and one third of order 12.
std::vector<Candidate> candidatesOf(const std::string& digits, const std::vector<int>& front,
                                    const std::vector<int>& back) {
  const int typed = static_cast<int>(digits.size());
  std::vector<Candidate> candidates;
  if (isWholeStrip(digits)) candidates.push_back({digits, front, back, typed / 3, wholeStripReading});
  if (const int n = glueTabOrder(typed)) {
    // The tab's own faces, if typed, go with its digit.
    const bool tabFaces = static_cast<int>(front.size()) == typed;
    for (const std::size_t tab : {std::size_t(typed - 1), std::size_t(0)}) {
      std::string rest = digits;
      rest.erase(tab, 1);
      if (!isWholeStrip(rest)) continue;
      // Faces typed for 3n or n triangles have no entry for the tab and pass unchanged.
      candidates.push_back({rest, tabFaces ? without(front, tab) : front,
                            tabFaces ? without(back, tab) : back, n, glueTabReading});
    }
  }
  if (oneThirdLength(typed)) candidates.push_back({digits, front, back, typed, oneThirdReading});
  return candidates;
}

std::string facesCountProblem(int given, int triangles, int n) {
  std::string problem = std::to_string(given) + (given == 1 ? " face number" : " face numbers") +
                        " on each side for " + std::to_string(triangles) +
                        " triangles: give one for each side of each triangle";
  if (triangles != n) problem += ", or of one third (" + std::to_string(n) + ")";
  return problem;
}

}  // namespace

bool isWholeStrip(const std::string& digits) {
  const int length = static_cast<int>(digits.size());
  if (length % 3 != 0 || !oneThirdLength(length / 3)) return false;
  const int n = length / 3;
  // For n = 3, "110001110" passes: the middle 001 differs from 110 at every place, and the last
  // copy repeats it. With even n all three copies must be equal.
  for (int k = n; k < length; ++k) {
    const bool turned = n % 2 == 1 && (k / n) % 2 == 1;
    if ((digits[k] != digits[k % n]) != turned) return false;
  }
  return true;
}

std::string glueTabNote(const std::string& digits) {
  const int typed = static_cast<int>(digits.size());
  const int n = glueTabOrder(typed);
  if (n == 0) return {};
  const std::string start = std::to_string(typed) + " digits look like a whole strip of order " +
                            std::to_string(n) + " (" + std::to_string(3 * n) +
                            " triangles) with its glue tab counted";
  for (const std::size_t tab : {std::size_t(typed - 1), std::size_t(0)}) {
    std::string rest = digits;
    rest.erase(tab, 1);
    if (isWholeStrip(rest)) {
      return start + "; the " + (tab == 0 ? "first" : "last") + " digit was left out as the tab";
    }
  }
  return start + ", but without the first or the last digit they are not three copies of one "
                 "strip";
}

std::vector<StripText> stripTextsOf(const std::string& digits, const std::vector<int>& front,
                                    const std::vector<int>& back, std::string& problem) {
  if (front.empty() != back.empty()) {
    problem = std::string("the ") + (front.empty() ? "front" : "back") +
              " faces are missing: give the number on the " + (front.empty() ? "front" : "back") +
              " of each triangle too";
    return {};
  }
  if (front.size() != back.size()) {
    problem = std::to_string(front.size()) + " front faces but " + std::to_string(back.size()) +
              " back faces: each triangle has one of each";
    return {};
  }
  const std::vector<Candidate> candidates = candidatesOf(digits, front, back);
  if (candidates.empty()) {
    problem = "a strip has " + std::to_string(firstOrder) + " to " + std::to_string(maxOrder) +
              " digits, or three times as many for a whole strip (and one more with its glue tab)";
    return {};
  }

  std::vector<StripText> strips;
  problem.clear();
  // Keeps the first reason only: candidates come best first, so it belongs to the likeliest
  // reading.
  const auto fail = [&problem](std::string why) {
    if (problem.empty()) problem = std::move(why);
  };
  for (const Candidate& c : candidates) {
    StripText strip{c.n, digitsValue(c.digits, c.n), {}, {}, c.reading};
    if (!c.front.empty()) {
      // These counts are taken after a tab was dropped; the message names the counts as typed.
      const int given = static_cast<int>(c.front.size());
      const int triangles = static_cast<int>(c.digits.size());
      if (given != triangles && given != c.n) {
        fail(facesCountProblem(static_cast<int>(front.size()), static_cast<int>(digits.size()),
                               c.n));
        continue;
      }
      if (!firstThirdFaces(c.front, c.back, c.n, strip)) {
        fail("the face numbers differ between the strip's three copies");
        continue;
      }
      if (!facesNameAStrip(strip)) {
        fail("the face numbers must name as many faces as the strip has triangles (" +
             std::to_string(c.n) + "), each on two sides of triangles and never on both sides "
                                   "of one");
        continue;
      }
    }
    strips.push_back(strip);
  }
  // One fitting reading is enough: 12 digits with 4 valid faces a side are order 4, and the
  // complaint about order 12 is dropped.
  if (!strips.empty()) problem.clear();
  return strips;
}
