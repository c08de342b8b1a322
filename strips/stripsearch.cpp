#include "strips/stripsearch.h"

#include <algorithm>
#include <map>

#include "catalogue/catalogue.h"
#include "strips/normalisation.h"
#include "strips/stripdigits.h"
#include "strips/stripfaces.h"

namespace {

// Maps read between two reports of progress.
constexpr int progressStep = 1 << 16;

// The faces of a reading against those someone wrote: the same up to the
// names, with one name for each face and one face for each name.
bool sameFacesByName(const std::vector<int>& front, const std::vector<int>& back,
                     const std::uint8_t* upper, const std::uint8_t* lower, int n) {
  std::map<int, int> faceOfName;
  int nameOfFace[StripFaces::capacity] = {};
  const auto agree = [&](int name, int face) {
    const auto [known, added] = faceOfName.emplace(name, face);
    if (!added) return known->second == face;
    if (nameOfFace[face] != 0) return false;
    nameOfFace[face] = name;
    return true;
  };
  for (int k = 0; k < n; ++k) {
    if (!agree(front[k], upper[k]) || !agree(back[k], lower[k])) return false;
  }
  return true;
}

}  // namespace

StripReadingSet::StripReadingSet(int n, MapCode digits)
    : words_(((std::size_t{1} << n) + 63) / 64, 0) {
  const MapCode all = (MapCode{1} << n) - 1;
  MapCode readings[4] = {digits, ~digits & all, reverseBits(digits, n - 1),
                         reverseBits(~digits & all, n - 1)};
  const MapCode flip = n % 2;
  for (int shift = 0; shift < n; ++shift) {
    for (MapCode& reading : readings) {
      words_[reading >> 6] |= std::uint64_t{1} << (reading & 63);
      largest_ = std::max(largest_, reading);
      reading = (reading >> 1) | (((reading & 1) ^ flip) << (n - 1));
    }
  }
}

bool hasStripFaces(const StripText& strip, MapCode code) {
  const int n = strip.n;
  StripFaces built;
  if (!buildStripFaces(code, n, built)) return false;
  bool found = false;
  forEachReading(built, n, [&](const StripReading& reading) {
    if (found || reading.mask != strip.digits) return;
    StripFaces read = built;
    rewriteStrip(read, n, reading);
    found =
        sameFacesByName(strip.frontFaces, strip.backFaces, read.upperFaces, read.lowerFaces, n) ||
        sameFacesByName(strip.frontFaces, strip.backFaces, read.lowerFaces, read.upperFaces, n);
  });
  return found;
}

StripSearch searchStrip(const StripText& strip, const std::function<void(double)>& progress) {
  StripSearch search;
  const int n = strip.n;
  if (n < firstOrder || n > maxOrder || orderCount(n) <= 0) return search;
  const StripReadingSet readings(n, strip.digits);
  const int first = orderLast[n - 1] + 1;
  const int last = orderLast[n];
  for (int from = first; from <= last; from += progressStep) {
    const int to = std::min(last, from + progressStep - 1);
    for (int index = from; index <= to; ++index) {
      MapCode digits = 0;
      if (!stripDigitsOf(mapTable[index], n, digits) || !readings.contains(digits)) continue;
      ++search.withDigits;
      if (strip.frontFaces.empty() || hasStripFaces(strip, mapTable[index])) {
        search.matches.push_back(index);
      }
    }
    if (progress) progress(static_cast<double>(to - first + 1) / (last - first + 1));
  }
  return search;
}
