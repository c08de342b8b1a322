#include "templates/foldingtemplate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "strips/normalisation.h"
#include "strips/stripfaces.h"
#include "templates/pagepacking.h"

namespace {

StripFaces completeStripOf(const TemplateMap& map, std::string& digits) {
  StripFaces s{};
  buildStripFaces(map.code, map.order, s);
  if (map.normalise) normaliseStrip(s, map.order);
  for (int k = 0; k < map.order; ++k) digits += s.strip[k] == 1 ? '1' : '0';
  completeStrip(s, map.order);
  return s;
}

// The directions tried for the pieces, by their piece angle, most wanted
// first: along the page's edges, then along the lattice's other directions,
// then any. A piece that fits none of a set's directions may take any.
const std::vector<std::vector<int>>& preferredAngles() {
  static const std::vector<std::vector<int>> sets = {
      {0, 6}, {0, 2, 4, 6, 8, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  return sets;
}

// The angle, or the same turned half a turn further, whichever puts the
// piece's start first as one reads: at the top of a tall piece, at the left
// of a wide one.
int readingTurn(const BandLayout& layout, const TemplatePiece& piece, int angle,
                const PieceExtents& extents) {
  const double a = pieceAngle(angle);
  const auto turned = [&](StripPoint p) {
    return StripPoint{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
  };
  const StripPoint start = turned(layout.centre[piece.first]);
  const StripPoint end = turned(layout.centre[piece.last]);
  const Extent e = extents.at(angle);
  const bool backwards = e.height() > e.width() ? start.y < end.y : start.x > end.x;
  return backwards ? angle + pieceAngleCount : angle;
}

void placePieces(FoldingTemplate& t, const std::vector<TemplatePiece>& pieces) {
  const PackPages pages{t.paper().widthMm - 2 * pageMarginMm, t.paper().heightMm - 2 * pageMarginMm,
                        t.recipeHeightMm, pieceGapMm};
  std::vector<PieceExtents> extents;
  for (const TemplatePiece& piece : pieces) extents.push_back(extentsOf(piece, t.layout));

  std::vector<PackPlace> best;
  std::vector<std::vector<int>> bestAngles;
  t.sheets = std::numeric_limits<int>::max();
  for (const std::vector<int>& set : preferredAngles()) {
    std::vector<PackItem> items;
    std::vector<std::vector<int>> angles;
    for (const PieceExtents& e : extents) {
      PackItem item;
      angles.emplace_back();
      const auto sizeAt = [&](int a) {
        return PackSize{e.at(a).width() * t.mmPerUnit, e.at(a).height() * t.mmPerUnit};
      };
      for (int a : set) {
        const PackSize size = sizeAt(a);
        if (size.width > pages.width || size.height > pages.height) continue;
        item.sizes.push_back(size);
        angles.back().push_back(a);
      }
      if (item.sizes.empty()) {
        for (int a = 0; a < pieceAngleCount; ++a) {
          item.sizes.push_back(sizeAt(a));
          angles.back().push_back(a);
        }
      }
      items.push_back(std::move(item));
    }
    int sheets = 0;
    std::vector<PackPlace> places = packPages(items, pages, sheets);
    if (sheets < t.sheets) {
      t.sheets = sheets;
      best = std::move(places);
      bestAngles = std::move(angles);
    }
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const PackPlace& place = best[i];
    const int angle = readingTurn(t.layout, pieces[i], bestAngles[i][place.size], extents[i]);
    t.pieces.push_back({pieces[i], static_cast<int>(i), place.page, angle, pageMarginMm + place.x,
                        pageMarginMm + place.y, extents[i].at(angle)});
  }
}

}  // namespace

double tabDepthMm(double sideMm) { return std::min(0.18 * sideMm, 7.0); }

FoldingTemplate makeFoldingTemplate(const TemplateMap& map, const TemplateOptions& options) {
  FoldingTemplate t;
  t.map = map;
  t.options = options;
  const StripFaces complete = completeStripOf(map, t.stripDigits);
  t.plan = planFolding(complete, map.order);
  t.layout = layOutBand(t.plan.band);
  t.mmPerUnit = options.sideMm / std::sqrt(3.0);
  t.tabDepth = tabDepthMm(options.sideMm) / t.mmPerUnit;

  const PieceLimits limits{t.mmPerUnit, t.tabDepth, t.paper().widthMm - 2 * pageMarginMm,
                           t.paper().heightMm - 2 * pageMarginMm};
  const std::vector<TemplatePiece> pieces = cutIntoPieces(t.layout, limits);
  t.recipe = foldingRecipe({t.map, t.options, t.stripDigits, t.plan, t.tabCovers(0)},
                           static_cast<int>(pieces.size()));
  t.recipeHeightMm = recipeHeight(t.recipe);
  placePieces(t, pieces);
  return t;
}

platform::PagePoint FoldingTemplate::onFront(const PlacedPiece& placed, StripPoint p) const {
  const double angle = pieceAngle(placed.angle);
  const double x = p.x * std::cos(angle) - p.y * std::sin(angle);
  const double y = p.x * std::sin(angle) + p.y * std::cos(angle);
  const Extent& e = placed.box;
  // Strip y runs upward, page y downward.
  return {placed.left + (x - e.minX) * mmPerUnit, placed.top + (e.maxY - y) * mmPerUnit};
}

platform::PagePoint FoldingTemplate::onBack(const PlacedPiece& placed, StripPoint p) const {
  const platform::PagePoint front = onFront(placed, p);
  return {paper().widthMm - front.x, front.y};
}

int FoldingTemplate::tabCovers(int first) const {
  // The pieces are joined flat, fronts up, each tab under the end of the
  // piece before; the band is closed last, folded, where the plan says.
  if (first == 0) return plan.hexagon.tabFace;
  return plan.band.triangles[first - 1].back;
}

bool FoldingTemplate::tabGluedByFront(int first) const {
  if (first != 0) return true;
  // The last triangle as it continues into the first: turned over across an
  // odd band's closing joint. The tab lies on it, glued by its back, when
  // the face it goes onto is the one that then looks up.
  const TemplateBand& band = plan.band;
  const BandTriangle& last = band.triangles[band.count - 1];
  const int upward = band.twisted ? last.back : last.front;
  return plan.hexagon.tabFace != upward;
}
