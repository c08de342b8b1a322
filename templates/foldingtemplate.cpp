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

// The outline of a piece at one of the piece angles, in millimetres from the
// top-left corner of its box there, as the page shows it: its triangles and
// its tab, each convex.
PackSize outlineAt(const FoldingTemplate& t, const TemplatePiece& piece,
                   const PieceExtents& extents, int angle) {
  PlacedPiece placed{piece, 0, 0, angle, 0, 0, extents.at(angle)};
  PackSize size{placed.box.width() * t.mmPerUnit, placed.box.height() * t.mmPerUnit, {}};
  const auto shape = [&](const StripPoint* points, int count) {
    std::vector<PackPoint> outline;
    for (int i = 0; i < count; ++i) {
      const platform::PagePoint p = t.onFront(placed, points[i]);
      outline.push_back({p.x, p.y});
    }
    size.shapes.push_back(std::move(outline));
  };
  shape(piece.tab, 4);
  for (int k = piece.first; k <= piece.last; ++k) shape(t.layout.corner[k], 3);
  return size;
}

void placePieces(FoldingTemplate& t, const std::vector<TemplatePiece>& pieces) {
  // A fortieth of the side: a millimetre up to 40 mm sides.
  const PackPages pages{t.paper().widthMm - 2 * pageMarginMm,
                        t.paper().heightMm - 2 * pageMarginMm, t.recipeHeightMm, t.pieceGapMm(),
                        std::max(1.0, t.options.sideMm / 40)};
  std::vector<PieceExtents> extents;
  for (const TemplatePiece& piece : pieces) extents.push_back(extentsOf(piece, t.layout));
  // Every twelfth of a turn, so that the lattice's directions line up on the
  // page and slanted pieces nest; every twenty-fourth where none of those fits.
  std::vector<PackItem> items;
  std::vector<std::vector<int>> angles;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    PackItem item;
    angles.emplace_back();
    for (const int step : {2, 1}) {
      for (int a = 0; a < 2 * pieceAngleCount; a += step) {
        const Extent e = extents[i].at(a);
        if (e.width() * t.mmPerUnit > pages.width || e.height() * t.mmPerUnit > pages.height) {
          continue;
        }
        item.sizes.push_back(outlineAt(t, pieces[i], extents[i], a));
        angles.back().push_back(a);
      }
      if (!item.sizes.empty()) break;
    }
    items.push_back(std::move(item));
  }
  const std::vector<PackPlace> places = packPages(items, pages, t.sheets);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const PackPlace& place = places[i];
    const int angle = place.page < 0 ? 0 : angles[i][place.size];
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
  // The longest pieces first; shorter ones only where they save a sheet,
  // as long pieces leave room on a page that no other long one fits.
  FoldingTemplate best;
  std::vector<TemplatePiece> tried;
  for (const int parts : {1, 2, 3, 4}) {
    const int maxLength = (t.layout.count + parts - 1) / parts;
    std::vector<TemplatePiece> pieces = cutIntoPieces(t.layout, limits, maxLength);
    if (parts > 1 && pieces.size() == tried.size()) continue;
    tried = pieces;
    FoldingTemplate trial = t;
    trial.recipe = foldingRecipe({t.map, t.options, t.stripDigits, t.plan, t.tabCovers(0)},
                                 static_cast<int>(pieces.size()));
    trial.recipeHeightMm = recipeHeight(trial.recipe);
    placePieces(trial, pieces);
    if (parts == 1 || trial.sheets < best.sheets) best = std::move(trial);
    if (best.sheets == 1) break;
  }
  return best;
}

double FoldingTemplate::pieceGapMm() const {
  return std::max(::pieceGapMm, 2 * options.bleedMm + 1);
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
