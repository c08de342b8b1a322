/*
 * Answers the Python module's requests from one catalogue that lives as long as the process. Each
 * request that needs the catalogue or the drawing toolkit holds the same mutex until its result is
 * built, so a long scan makes the others wait. The table is generated only as far as a request
 * needs, and later requests find it there. Input that cannot be served leaves as BadValue, and a
 * template that could not be written as FileFailure, for the module to translate.
 */
#include "python/pycatalogue.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "catalogue/generation.h"

#include "catalogue/canonicalcode.h"
#include "catalogue/mapidentity.h"
#include "catalogue/maplocation.h"
#include "platform/picture.h"
#include "platform/qt/headlesspictures.h"
#include "platform/qt/imagecanvas.h"
#include "platform/qt/picturerender.h"
#include "templates/templatecommand.h"
#include "viewer/findondemand.h"
#include "viewer/viewmaps.h"

namespace {

// The catalogue may be touched only while the mutex is held, which is why the two are kept
// together.
struct SharedCatalogue {
  std::mutex mutex;
  Catalogue catalogue;
};

// The static is built on the first call, and the language makes that happen once even when threads
// arrive together.
SharedCatalogue& shared() {
  static SharedCatalogue catalogue;
  return catalogue;
}

}  // namespace

// Takes a long long so that the range is checked before narrowing: 4294967299 cut to a 32-bit int
// first would pass as order 3. The other functions index arrays by order and rely on this check.
int checkedOrder(long long order) {
  if (order < firstOrder || order > maxOrder) {
    throw BadValue("there is no order " + std::to_string(order) + "; orders run from " +
                   std::to_string(firstOrder) + " to " + std::to_string(maxOrder));
  }
  return static_cast<int>(order);
}

// Grows to at least twice the old capacity, so that many small additions do not copy the codes
// each time. On failure the old codes and capacity stay as they were.
bool CodeArray::reserve(std::size_t more) {
  if (size + more <= capacity) return true;
  constexpr std::size_t hugePage = 2 << 20;
  const std::size_t wanted = std::max(size + more, 2 * capacity);
  // aligned_alloc wants a size that is a multiple of the alignment, so the bytes are rounded up to
  // whole 2 MB pages. With 8-byte codes, room for one code becomes 2097152 bytes, or 262144 codes.
  const std::size_t bytes = (wanted * sizeof(MapCode) + hugePage - 1) / hugePage * hugePage;
  void* memory = std::aligned_alloc(hugePage, bytes);
  if (memory == nullptr) return false;
  // Only a hint: the memory serves as well if the system refuses it, so the result is not looked
  // at.
  madvise(memory, bytes, MADV_HUGEPAGE);
  if (size > 0) std::memcpy(memory, codes.get(), size * sizeof(MapCode));
  // Frees the old block, so it must come after the copy.
  codes.reset(static_cast<MapCode*>(memory));
  capacity = bytes / sizeof(MapCode);
  return true;
}

// The order must have passed checkedOrder. The lock is held for the whole scan, and progress is
// called under it.
CodeArray orderCodes(int n, const OrderMapsProgress& progress) {
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  Catalogue& catalogue = s.catalogue;
  CodeArray array;
  const auto take = [&](const MapCode* codes, std::size_t count) {
    if (!array.reserve(count)) throw std::bad_alloc();
    std::memcpy(array.codes.get() + array.size, codes, count * sizeof(MapCode));
    array.size += count;
  };
  // An order the table holds already is copied out of it at once; any
  // other is kept as the scan finds it, straight from its parents in the
  // table, without a table of its own, which would cost as much again.
  const bool held = catalogue.ready && catalogue.orderTypes[n] != 0 &&
                    catalogue.orderCount(n) == catalogue.orderTypes[n];
  if (n == firstOrder || held) {
    generateUpTo(catalogue, n, progress);
    take(catalogue.mapTable.get() + catalogue.orderLast[n - 1] + 1,
         static_cast<std::size_t>(catalogue.orderCount(n)));
    return array;
  }
  // Room for the known number of codes is taken in one go, so that take need not grow the array,
  // and copy it, during the scan.
  if (!array.reserve(static_cast<std::size_t>(knownOrderTypes(n)))) throw std::bad_alloc();
  if (n < maxOrder) {
    scanOrderMaps(
        catalogue, n, [&](const MapCode* codes, std::size_t count) {
          take(codes, count);
          return true;
        },
        progress);
  } else {
    visitOrderMaps(
        catalogue, n, n, [&](const OrderMaps& run) { take(run.codes, run.count); }, progress);
  }
  return array;
}

int orderMapCount(int n, const OrderMapsProgress& progress) {
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  return countOrderMaps(s.catalogue, n, progress);
}

std::vector<NamedMap> findNamedMaps(const std::string& text) {
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  // On failure the last of the finding's lines is the message; a finding without lines gets a
  // plain one.
  MapFinding finding = findNamedMapOnDemand(s.catalogue, text);
  if (!finding.found()) {
    throw BadValue(finding.lines.empty() ? "Not found: " + text : finding.lines.back());
  }
  return std::move(finding.maps);
}

// A code that is no walk of the order is refused before the lock is taken.
NamedMap mapOfCode(MapCode code, long long order) {
  const int n = checkedOrder(order);
  if (!isMapWalk(code, n)) {
    throw BadValue(octalCode(code) + " is no walk of order " + std::to_string(n));
  }
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  Catalogue& catalogue = s.catalogue;
  // The table has nothing of the highest order; below it, the map may be
  // stored, and then it has its index and number.
  if (n < maxOrder) {
    generateUpTo(catalogue, n);
    // The code may be any reading of the map, so it is brought to its canonical form before the
    // lookup. An index of 0 means the table does not hold it.
    const int index = storedIndexOf(catalogue, canonicalCode(code, codeBits(n)), n);
    if (index != 0) return cataloguedMap(catalogue, index);
  }
  return uncataloguedMap(code, n);
}

std::vector<NamedMap> orderMaps(int n) {
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  const Catalogue& catalogue = s.catalogue;
  generateUpTo(s.catalogue, n);
  // Fewer maps stored than the order has means that the table ended partway; an incomplete list is
  // refused rather than returned.
  if (catalogue.orderCount(n) != catalogue.orderTypes[n]) {
    throw BadValue("order " + std::to_string(n) + " lies beyond the table limit (" +
                   std::to_string(lastSlot) + " maps): codes(" + std::to_string(n) +
                   ") gives all its codes");
  }
  std::vector<NamedMap> maps;
  maps.reserve(static_cast<std::size_t>(catalogue.orderCount(n)));
  for (int index = catalogue.orderLast[n - 1] + 1; index <= catalogue.orderLast[n]; ++index) {
    maps.push_back(cataloguedMap(catalogue, index));
  }
  return maps;
}

// Draws into a recording canvas and renders the SVG from the recorded display list, not from the
// canvas's pixels.
std::string mapSvg(const NamedMap& map, const DrawingChoice& choice) {
  if (choice.width < 16 || choice.height < 16 || choice.width > 16384 || choice.height > 16384) {
    throw BadValue("a picture's width and height must be from 16 to 16384 pixels");
  }
  ViewOptions options;
  options.show = choice.strip ? showStrips : showMaps;
  options.faceNumbers = choice.faces;
  options.completeStrips = choice.complete;
  options.normalise = choice.normalise;
  // The map needs no catalogue, but the toolkit draws one picture at a time.
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  platform::qt::startHeadlessPictures();
  platform::qt::ImageCanvas canvas(choice.width, choice.height);
  canvas.setRecording(true);
  const DrawingReport report = drawMapAlone(&canvas, map, options, choice.width, choice.height);
  if (!report.lines.empty()) throw BadValue(report.lines.front());
  std::string bytes;
  std::string reason;
  // The picture only points to the canvas's display list, so the canvas must live until the
  // rendering is done.
  const platform::Picture picture{&canvas.displayList(), report.caption};
  if (!platform::qt::renderPictureBytes(picture, platform::PictureFormat::svg, {}, bytes, reason)) {
    throw BadValue(reason);
  }
  return bytes;
}

// The paper's name is matched without regard to case, so "A4" finds a4. The side travels as text,
// as the template dialog's does.
std::string writeMapTemplate(const NamedMap& map, const std::string& path, double sideMm,
                             const std::string& paper, bool normalise) {
  int paperIndex = -1;
  for (int p = 0; p < platform::paperCount; ++p) {
    if (strcasecmp(paper.c_str(), platform::paperSizes[p].name) == 0) paperIndex = p;
  }
  if (paperIndex < 0) throw BadValue("there is no paper \"" + paper + "\": a4 or letter");
  char side[64];
  // Seventeen significant digits are enough to read back exactly the same double; 40.0 is written
  // as "40".
  std::snprintf(side, sizeof side, "%.17g", sideMm);
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  platform::qt::startHeadlessPictures();
  const TemplateWriting writing =
      writeFoldingTemplateFile(map, normalise, {side, paperIndex, path});
  if (writing.outcome == TemplateWriting::badChoice) throw BadValue(writing.line);
  if (writing.outcome == TemplateWriting::failed) throw FileFailure(writing.line);
  return writing.line;
}
