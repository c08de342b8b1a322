#include "python/pycatalogue.h"

#include <cstdio>
#include <strings.h>

#include "catalogue/mapidentity.h"
#include "platform/picture.h"
#include "platform/qt/headlesspictures.h"
#include "platform/qt/imagecanvas.h"
#include "platform/qt/picturerender.h"
#include "templates/templatecommand.h"
#include "viewer/findondemand.h"
#include "viewer/viewmaps.h"

namespace {

struct SharedCatalogue {
  std::mutex mutex;
  Catalogue catalogue;
};

SharedCatalogue& shared() {
  static SharedCatalogue catalogue;
  return catalogue;
}

}  // namespace

int checkedOrder(long long order) {
  if (order < firstOrder || order > maxOrder) {
    throw BadValue("there is no order " + std::to_string(order) + "; orders run from " +
                   std::to_string(firstOrder) + " to " + std::to_string(maxOrder));
  }
  return static_cast<int>(order);
}

std::vector<MapCode> orderCodes(int n, const OrderMapsProgress& progress) {
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  Catalogue& catalogue = s.catalogue;
  generateUpTo(catalogue, n, progress);
  // An order the table holds whole is copied out of it at once.
  if (catalogue.orderCount(n) == catalogue.orderTypes[n]) {
    const MapCode* first = catalogue.mapTable.get() + catalogue.orderLast[n - 1] + 1;
    return std::vector<MapCode>(first, first + catalogue.orderCount(n));
  }
  std::vector<MapCode> codes;
  codes.reserve(static_cast<std::size_t>(catalogue.orderTypes[n]));
  visitOrderMaps(catalogue, n, n,
                 [&](const OrderMaps& run) { codes.insert(codes.end(), run.codes, run.codes + run.count); },
                 progress);
  return codes;
}

int orderMapCount(int n, const OrderMapsProgress& progress) {
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  return countOrderMaps(s.catalogue, n, progress);
}

std::vector<CataloguedMap> findCataloguedMaps(const std::string& text) {
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  const Catalogue& catalogue = s.catalogue;
  const FindOutcome outcome = findMapOnDemand(s.catalogue, text);
  if (outcome.found == 0) {
    throw BadValue(outcome.lines.empty() ? "Not found: " + text : outcome.lines.back());
  }
  std::vector<CataloguedMap> maps;
  for (const int index : outcome.matches) {
    maps.push_back({index, catalogue.orderOfIndex(index), catalogue.numberInOrder(index),
                    catalogue.mapTable[index], mapIdentity(catalogue, index)});
  }
  return maps;
}

std::vector<CataloguedMap> orderMaps(int n) {
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  const Catalogue& catalogue = s.catalogue;
  generateUpTo(s.catalogue, n);
  if (catalogue.orderCount(n) != catalogue.orderTypes[n]) {
    throw BadValue("order " + std::to_string(n) + " lies beyond the table limit (" +
                   std::to_string(lastSlot) + " maps): codes(" + std::to_string(n) +
                   ") gives all its codes");
  }
  std::vector<CataloguedMap> maps;
  maps.reserve(static_cast<std::size_t>(catalogue.orderCount(n)));
  for (int index = catalogue.orderLast[n - 1] + 1; index <= catalogue.orderLast[n]; ++index) {
    maps.push_back({index, n, index - catalogue.orderLast[n - 1], catalogue.mapTable[index],
                    mapIdentity(catalogue, index)});
  }
  return maps;
}

std::string mapSvg(const CataloguedMap& map, const DrawingChoice& choice) {
  if (choice.width < 16 || choice.height < 16 || choice.width > 16384 || choice.height > 16384) {
    throw BadValue("a picture's width and height must be from 16 to 16384 pixels");
  }
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  Catalogue& catalogue = s.catalogue;
  generateUpTo(catalogue, map.order);
  ViewOptions options;
  options.show = choice.strip ? showStrips : showMaps;
  options.faceNumbers = choice.faces;
  options.completeStrips = choice.complete;
  options.normalise = choice.normalise;
  const ViewState view =
      layOutView(catalogue, map.order, map.number, 1, options, choice.width, choice.height);
  platform::qt::startHeadlessPictures();
  platform::qt::ImageCanvas canvas(choice.width, choice.height);
  canvas.setRecording(true);
  const DrawingReport report = drawView(&canvas, catalogue, view);
  if (!report.lines.empty()) throw BadValue(report.lines.front());
  std::string bytes;
  std::string reason;
  const platform::Picture picture{&canvas.displayList(), report.caption};
  if (!platform::qt::renderPicture(picture, platform::PictureFormat::svg, {}, bytes, reason)) {
    throw BadValue(reason);
  }
  return bytes;
}

std::string writeMapTemplate(const CataloguedMap& map, const std::string& path, double sideMm,
                             const std::string& paper, bool normalise) {
  int paperIndex = -1;
  for (int p = 0; p < platform::paperCount; ++p) {
    if (strcasecmp(paper.c_str(), platform::paperSizes[p].name) == 0) paperIndex = p;
  }
  if (paperIndex < 0) throw BadValue("there is no paper \"" + paper + "\": a4 or letter");
  char side[64];
  std::snprintf(side, sizeof side, "%.17g", sideMm);
  SharedCatalogue& s = shared();
  std::lock_guard lock(s.mutex);
  generateUpTo(s.catalogue, map.order);
  platform::qt::startHeadlessPictures();
  const TemplateWriting writing =
      writeFoldingTemplateFile(s.catalogue, map.index, normalise, {side, paperIndex, path});
  if (writing.outcome == TemplateWriting::badChoice) throw BadValue(writing.line);
  if (writing.outcome == TemplateWriting::failed) throw FileFailure(writing.line);
  return writing.line;
}
