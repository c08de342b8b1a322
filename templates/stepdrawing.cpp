#include "templates/stepdrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "templates/facepalette.h"
#include "templates/numberplacement.h"

using platform::PagePoint;
using platform::PageSurface;

namespace {

// Triangle sides a drawing reads well at: large enough for its numbers,
// small enough for several drawings to share a page.
constexpr double largestSideMm = 9;
constexpr double smallestSideMm = 4.5;
constexpr double captionMm = 2.6;
// Room above and below the row for the arrows, in triangle sides.
constexpr double arrowRoom = 0.9;
constexpr double pictureGapMm = 4;

const double rowHeightPerSide = std::sqrt(3.0) / 2;

constexpr platform::Color inkColor = platform::rgb(0x22, 0x22, 0x22);
constexpr platform::Color arrowColor = platform::rgb(0xC0, 0x30, 0x00);

// Drawn as marks of their own, apart from the cut and score lines, so that
// no cutting machine takes them for either.
const platform::LineStyle& pileEdgeStyle() {
  static const platform::LineStyle style{"step", inkColor, 0.15, 0};
  return style;
}

// Over: a solid arrow above the row; under: a dashed one below it.
const platform::LineStyle& overStyle() {
  static const platform::LineStyle style{"step-over", arrowColor, 0.35, 0};
  return style;
}

const platform::LineStyle& underStyle() {
  static const platform::LineStyle style{"step-under", arrowColor, 0.35, 0.7};
  return style;
}

// The folds of one face, replayed on a copy of the band, as joints of the
// piles before the step. A fold merges two piles; keeping the first pile
// before the step of each present pile finds the joint.
std::vector<PictureFold> foldsOfFace(PileBand& band, int face, const std::vector<FoldStep>& steps) {
  std::vector<int> firstOf(band.count);
  for (int p = 0; p < band.count; ++p) firstOf[p] = p;
  std::vector<PictureFold> folds;
  for (const FoldStep& step : steps) {
    if (step.face != face) continue;
    folds.push_back({firstOf[step.position + 1] - 1, step.over});
    foldPiles(band, step.position, face);
    firstOf.erase(firstOf.begin() + step.position + 1);
  }
  return folds;
}

std::vector<Pile> pilesIn(const PileBand& band) {
  return {band.piles, band.piles + band.count};
}

std::string stepCaption(int step, const std::string& what) {
  return "Step " + std::to_string(step) + ": " + what;
}

// The nine piles as they lie: every third joint folds, the one between the
// band's ends among them, so folding the other two brings the ends onto
// each other. Folded from the right, each folds as the piles lie before the
// step.
StepPicture hexagonPicture(const PileBand& band, int hidden) {
  StepPicture picture;
  picture.piles = pilesIn(band);
  picture.face = hidden;
  picture.closes = true;
  for (const int joint : {5, 2}) {
    const bool over = band.piles[joint].top == hidden && band.piles[joint + 1].top == hidden;
    picture.folds.push_back({joint, over});
  }
  return picture;
}

// Room beside the row for the letters on the band's ends.
double endRoom(const StepPicture& picture, double sideMm) {
  return picture.closes ? 0.5 * sideMm : 0;
}

struct Row {
  PagePoint at;
  double side;
  double height() const { return side * rowHeightPerSide; }
  double left(int pile) const { return at.x + pile * side / 2; }
  bool pointsUp(int pile) const { return pile % 2 == 0; }
  std::vector<PagePoint> corners(int pile) const {
    const double x = left(pile);
    const double top = at.y;
    const double bottom = at.y + height();
    if (pointsUp(pile)) return {{x, bottom}, {x + side, bottom}, {x + side / 2, top}};
    return {{x, top}, {x + side, top}, {x + side / 2, bottom}};
  }
  PagePoint centre(int pile) const {
    const double third = height() / 3;
    return {left(pile) + side / 2, pointsUp(pile) ? at.y + 2 * third : at.y + third};
  }
  // The edge two neighbouring piles share.
  std::pair<PagePoint, PagePoint> joint(int j) const {
    const double x = left(j + 1);
    const double top = at.y;
    const double bottom = at.y + height();
    if (pointsUp(j)) return {{x + side / 2, top}, {x, bottom}};
    return {{x, top}, {x + side / 2, bottom}};
  }
};

// A curved arrow from the second pile's centre to the first's, arching
// above the row for a fold over and below it for a fold under.
void drawFoldArrow(PageSurface& surface, const Row& row, const PictureFold& fold, int face) {
  const PagePoint from = row.centre(fold.joint + 1);
  const PagePoint to = row.centre(fold.joint);
  // The arch's height beyond the row, leaving room for the face's number.
  const double reach = row.height() / 2 + 0.4 * row.side;
  const double rise = fold.over ? -reach : reach;
  const double baseY = row.at.y + row.height() / 2;
  const platform::LineStyle& style = fold.over ? overStyle() : underStyle();
  constexpr int segments = 10;
  PagePoint previous = from;
  PagePoint beforeLast = from;
  for (int i = 1; i <= segments; ++i) {
    const double t = static_cast<double>(i) / segments;
    const double x = from.x + (to.x - from.x) * t;
    const double arch = std::sin(t * std::numbers::pi);
    const double endY = from.y + (to.y - from.y) * t;
    const PagePoint p{x, endY + (baseY + rise - endY) * arch};
    surface.line(previous, p, style);
    beforeLast = previous;
    previous = p;
  }
  // The head, along the arrow's last stretch.
  const double dx = to.x - beforeLast.x;
  const double dy = to.y - beforeLast.y;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length;
  const double uy = dy / length;
  const double head = 0.28 * row.side;
  platform::LineStyle solid = style;
  solid.dashMm = 0;
  for (const double sign : {1.0, -1.0}) {
    const double c = std::cos(0.45);
    const double s = std::sin(0.45) * sign;
    const PagePoint wing{to.x - head * (ux * c - uy * s), to.y - head * (uy * c + ux * s)};
    surface.line(to, wing, solid);
  }
  // The number whose faces meet, past the arch's top.
  const double numberMm = 0.36 * row.side;
  const double x = (from.x + to.x) / 2;
  const double y = fold.over ? baseY + rise - 0.12 * row.side
                             : baseY + rise + 0.12 * row.side + numberMm * digitHeightEm;
  surface.text({x, y}, std::to_string(face), {numberMm, arrowColor, true, platform::TextAnchor::Middle});
}

}  // namespace

std::vector<StepPicture> stepPictures(const FoldingPlan& plan, int firstStep) {
  std::vector<StepPicture> pictures;
  if (!plan.found) return pictures;
  PileBand band = pilesOf(plan.band);
  int step = firstStep;
  for (const int face : plan.faceOrder) {
    StepPicture picture;
    picture.piles = pilesIn(band);
    picture.face = face;
    picture.folds = foldsOfFace(band, face, plan.steps);
    picture.caption = stepCaption(step, "fold away " + std::to_string(face));
    pictures.push_back(std::move(picture));
  }
  if (!plan.faceOrder.empty()) ++step;
  StepPicture last = hexagonPicture(band, plan.hexagon.hidden);
  last.caption = stepCaption(step, "fold away " + std::to_string(plan.hexagon.hidden) +
                                       ", close the band at A");
  pictures.push_back(std::move(last));
  return pictures;
}

double stepPictureWidth(const StepPicture& picture, double sideMm) {
  const double row =
      (static_cast<double>(picture.piles.size()) + 1) * sideMm / 2 + 2 * endRoom(picture, sideMm);
  const double caption = static_cast<double>(picture.caption.size()) * 0.58 * captionMm;
  return std::max(row, caption);
}

double stepPictureHeight(double sideMm) {
  return captionMm * 1.4 + sideMm * (rowHeightPerSide + 2 * arrowRoom);
}

namespace {

double sideForHeight(double heightMm) {
  return (heightMm - captionMm * 1.4) / (rowHeightPerSide + 2 * arrowRoom);
}

}  // namespace

double stepPictureSide(const StepPicture& picture, double widthMm) {
  const double halves = static_cast<double>(picture.piles.size()) + 1 + (picture.closes ? 1 : 0);
  const double side = std::min(largestSideMm, 2 * widthMm / halves);
  if (side < smallestSideMm || stepPictureWidth(picture, side) > widthMm) return 0;
  return side;
}

void drawStepPicture(const StepPicture& picture, PageSurface& surface, PagePoint at,
                     double sideMm) {
  surface.text({at.x, at.y + captionMm}, picture.caption,
               {captionMm, inkColor, false, platform::TextAnchor::Start});
  const double end = endRoom(picture, sideMm);
  const Row row{{at.x + end, at.y + captionMm * 1.4 + arrowRoom * sideMm}, sideMm};
  const int count = static_cast<int>(picture.piles.size());
  const double numberMm = 0.42 * sideMm;
  for (int p = 0; p < count; ++p) {
    const int face = picture.piles[p].top;
    surface.fillPolygon(row.corners(p), faceColor(face), {{"data-step-pile", std::to_string(p)}});
    const std::vector<PagePoint> corners = row.corners(p);
    for (int i = 0; i < 3; ++i) surface.line(corners[i], corners[(i + 1) % 3], pileEdgeStyle());
    const PagePoint c = row.centre(p);
    surface.text({c.x, c.y + numberMm * digitHeightEm / 2}, std::to_string(face),
                 {numberMm, platform::clBlack, true, platform::TextAnchor::Middle});
  }
  // The pairs to fold: their shared edge heavy, and an arrow for the way.
  for (const PictureFold& fold : picture.folds) {
    const auto [a, b] = row.joint(fold.joint);
    surface.line(a, b, fold.over ? overStyle() : underStyle());
    drawFoldArrow(surface, row, fold, picture.face);
  }
  if (picture.closes) {
    // The band's ends, which come onto each other and tab A joins.
    const double letterMm = 0.4 * sideMm;
    for (const double x : {row.at.x - end / 2, row.left(count - 1) + sideMm + end / 2}) {
      surface.text({x, row.at.y + row.height() / 2 + letterMm * digitHeightEm / 2}, "A",
                   {letterMm, inkColor, true, platform::TextAnchor::Middle});
    }
  }
}

std::vector<PlacedPicture> placeStepPictures(const std::vector<StepPicture>& pictures,
                                             const std::vector<PictureArea>& areas) {
  std::vector<PlacedPicture> placed;
  std::size_t next = 0;
  for (const PictureArea& area : areas) {
    double x = area.left;
    double y = area.top;
    double rowHeight = 0;
    while (next < pictures.size()) {
      const StepPicture& picture = pictures[next];
      double side = stepPictureSide(picture, area.width);
      if (side == 0) return placed;
      double width = stepPictureWidth(picture, side);
      double height = stepPictureHeight(side);
      if (x > area.left && x + width > area.left + area.width) {
        x = area.left;
        y += rowHeight + pictureGapMm;
        rowHeight = 0;
      }
      if (y + height > area.top + area.height) {
        // Smaller, down to the smallest that reads, where the room is low.
        side = std::min(side, sideForHeight(area.top + area.height - y));
        if (side < smallestSideMm) break;
        width = stepPictureWidth(picture, side);
        height = stepPictureHeight(side);
      }
      placed.push_back({static_cast<int>(next), area.page, {x, y}, side, width, height});
      x += width + pictureGapMm;
      rowHeight = std::max(rowHeight, height);
      ++next;
    }
  }
  return placed;
}
