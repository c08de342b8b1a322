/*
 * Finds the maps of one order whose strip matches a given one, however it was read. All readings
 * of the wanted digits go into a bit set first; each map's digits are then looked up there, and
 * only maps that pass have their faces built and compared. The order is divided among threads that
 * write to separate results, which are merged after all have finished.
 */
#include "strips/stripsearch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "catalogue/catalogue.h"
#include "strips/normalisation.h"
#include "strips/stripdigits.h"
#include "strips/stripfaces.h"

namespace {

// Maps read between two reports of progress.
constexpr int progressStep = 1 << 16;
// Fewest maps worth a thread of their own, and most threads.
constexpr int partMaps = 1 << 16;
constexpr int maxParts = 8;

// The faces of a reading against those someone wrote: the same up to the
// names, with one name for each face and one face for each name.
bool sameFacesByName(const std::vector<int>& front, const std::vector<int>& back,
                     const std::uint8_t* upper, const std::uint8_t* lower, int n) {
  // Both directions are kept because either can fail alone: name 5 on faces 1 and 2 is caught by
  // the map, names 5 and 6 both on face 1 by the array.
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

// One bit for each of the 2^n possible digit words, so n must already be in range. Readings that
// coincide just set the same bit again.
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
      // The lowest digit moves to the top, turned over on odd orders: 1011 becomes 1101, while
      // 10110 becomes 11011.
      reading = (reading >> 1) | (((reading & 1) ^ flip) << (n - 1));
    }
  }
}

// Digits alone can't settle a match, so each reading with the wanted digits is applied to a fresh
// copy and its faces compared, with either side as the front. Both face lists need n entries.
bool hasStripFaces(const StripText& strip, MapCode code) {
  const int n = strip.n;
  StripFaces built;
  if (!buildStripFaces(code, n, built)) return false;
  bool found = false;
  forEachReading(built, n, [&](const StripReading& reading) {
    // The walk over the readings is not cut short here; once one has matched, the rest are
    // skipped.
    if (found || reading.mask != strip.digits) return;
    StripFaces read = built;
    rewriteStrip(read, n, reading);
    found =
        sameFacesByName(strip.frontFaces, strip.backFaces, read.upperFaces, read.lowerFaces, n) ||
        sameFacesByName(strip.frontFaces, strip.backFaces, read.lowerFaces, read.upperFaces, n);
  });
  return found;
}

StripSearch searchStrip(const Catalogue& catalogue, const StripText& strip,
                        const std::function<void(double)>& progress, int threads) {
  StripSearch search;
  const int n = strip.n;
  if (n < firstOrder || n > maxOrder || catalogue.orderCount(n) <= 0) return search;
  const StripReadingSet readings(n, strip.digits);
  const MapCode* mapTable = catalogue.mapTable.get();
  const int first = catalogue.orderLast[n - 1] + 1;
  const int count = catalogue.orderCount(n);

  // The order in one part per core, each read in catalogue order, where
  // neighbouring codes share the most; this thread takes the first part and
  // tells how far they all are.
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  if (threads > 0) cores = std::min(std::max(cores, 1), threads);
  // 200000 maps allow at most 3 parts; fewer than 65536 give 0, which the clamp raises to 1.
  const int parts = std::clamp(std::min(cores, count / partMaps), 1, maxParts);
  std::vector<StripSearch> found(static_cast<std::size_t>(parts));
  std::atomic<long> mapsRead{0};
  std::atomic<int> partsLeft{parts};
  const auto searchPart = [&](int part) {
    // A part ends where the next begins, by the same formula, so no map is missed or read twice:
    // 10 maps in 3 parts split at 0, 3, 6 and 10.
    const int from = first + static_cast<int>(static_cast<long>(count) * part / parts);
    const int to = first + static_cast<int>(static_cast<long>(count) * (part + 1) / parts);
    // The reader keeps state from the code before, so each part needs its own.
    StripDigitsReader reader(n);
    for (int step = from; step < to; step += progressStep) {
      const int end = std::min(to, step + progressStep);
      for (int index = step; index < end; ++index) {
        MapCode digits = 0;
        if (!reader.read(mapTable[index], digits) || !readings.contains(digits)) continue;
        ++found[part].withDigits;
        if (strip.frontFaces.empty() || hasStripFaces(strip, mapTable[index])) {
          found[part].matches.push_back(index);
        }
      }
      mapsRead += end - step;
      // Part 0 runs on the calling thread, so progress is never called from a helper.
      if (part == 0 && progress) progress(static_cast<double>(mapsRead) / count);
    }
    --partsLeft;
  };
  std::vector<std::thread> helpers;
  for (int part = 1; part < parts; ++part) helpers.emplace_back(searchPart, part);
  searchPart(0);
  // Part 0 may finish first; progress is still reported until the helpers are done.
  while (partsLeft > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (progress) progress(static_cast<double>(mapsRead) / count);
  }
  for (std::thread& helper : helpers) helper.join();

  // Parts are joined in catalogue order, so the matches come out with rising indices.
  for (const StripSearch& part : found) {
    search.matches.insert(search.matches.end(), part.matches.begin(), part.matches.end());
    search.withDigits += part.withDigits;
  }
  return search;
}
