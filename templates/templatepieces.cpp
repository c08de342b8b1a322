#include "templates/templatepieces.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

struct Direction {
  double cos, sin;
};

const Direction* directions() {
  static const auto table = [] {
    std::vector<Direction> d;
    for (int i = 0; i < pieceAngleCount; ++i)
      d.push_back({std::cos(pieceAngle(i)), std::sin(pieceAngle(i))});
    return d;
  }();
  return table.data();
}

}  // namespace

double pieceAngle(int i) { return i * std::numbers::pi / pieceAngleCount; }

PieceExtents::PieceExtents() {
  constexpr double inf = std::numeric_limits<double>::infinity();
  for (Extent& e : extents_) e = {inf, -inf, inf, -inf};
}

Extent PieceExtents::at(int turn) const {
  if (turn < pieceAngleCount) return extents_[turn];
  const Extent& e = extents_[turn - pieceAngleCount];
  return {-e.maxX, -e.minX, -e.maxY, -e.minY};
}

void PieceExtents::add(StripPoint p) {
  const Direction* d = directions();
  for (int i = 0; i < pieceAngleCount; ++i) {
    const double x = p.x * d[i].cos - p.y * d[i].sin;
    const double y = p.x * d[i].sin + p.y * d[i].cos;
    Extent& e = extents_[i];
    e.minX = std::min(e.minX, x);
    e.maxX = std::max(e.maxX, x);
    e.minY = std::min(e.minY, y);
    e.maxY = std::max(e.maxY, y);
  }
}

bool PieceExtents::fits(double scale, double width, double height) const {
  constexpr double slack = 1e-9;
  for (const Extent& e : extents_) {
    if (e.width() * scale <= width + slack && e.height() * scale <= height + slack) return true;
  }
  return false;
}

void makeTab(const BandLayout& layout, int k, double depth, StripPoint tab[4]) {
  const StripPoint left = layout.corner[k][0];
  const StripPoint right = layout.corner[k][2];
  const StripPoint before = layout.before[k];
  const double length = std::hypot(right.x - left.x, right.y - left.y);
  const StripPoint along{(right.x - left.x) / length, (right.y - left.y) / length};
  // Away from the triangle, into the place of the one before it.
  const double mx = (left.x + right.x) / 2;
  const double my = (left.y + right.y) / 2;
  const double reach = std::hypot(before.x - mx, before.y - my);
  const StripPoint out{(before.x - mx) / reach, (before.y - my) / reach};
  // Sides at 45 degrees keep the tab inside that place, touching its
  // neighbours at the two corners only.
  tab[0] = left;
  tab[1] = {left.x + (along.x + out.x) * depth, left.y + (along.y + out.y) * depth};
  tab[2] = {right.x + (out.x - along.x) * depth, right.y + (out.y - along.y) * depth};
  tab[3] = right;
}

PieceExtents extentsOf(const TemplatePiece& piece, const BandLayout& layout) {
  PieceExtents extents;
  for (const StripPoint& p : piece.tab) extents.add(p);
  for (int k = piece.first; k <= piece.last; ++k) {
    for (const StripPoint& p : layout.corner[k]) extents.add(p);
  }
  return extents;
}

namespace {

bool liesOnPiece(const BandLayout& layout, int first, int k) {
  if (samePlace(layout.centre[k], layout.before[first])) return true;
  for (int j = first; j < k; ++j) {
    if (samePlace(layout.centre[k], layout.centre[j])) return true;
  }
  return false;
}

}  // namespace

namespace {

// How far a piece starting at `first` can reach: the last triangle it can
// take before one would lie on the piece or its tab, or the piece would no
// longer fit the printable area at any angle.
int reachOf(const BandLayout& layout, const PieceLimits& limits, int first) {
  StripPoint tab[4];
  makeTab(layout, first, limits.tabDepth, tab);
  PieceExtents extents;
  for (const StripPoint& p : tab) extents.add(p);
  // The first triangle always comes along: one triangle with its tab fits
  // any paper at the largest side.
  for (const StripPoint& p : layout.corner[first]) extents.add(p);
  int k = first + 1;
  for (; k < layout.count && !liesOnPiece(layout, first, k); ++k) {
    PieceExtents grown = extents;
    for (const StripPoint& p : layout.corner[k]) grown.add(p);
    if (!grown.fits(limits.mmPerUnit, limits.widthMm, limits.heightMm)) break;
    extents = grown;
  }
  return k - 1;
}

// How good a way of cutting the band so far is: fewer lone triangles, then
// fewer pieces, then a longer shortest piece.
struct Cutting {
  int lone = std::numeric_limits<int>::max();
  int pieces = 0;
  int shortest = 0;
  int from = -1;  // where the last piece starts

  bool betterThan(const Cutting& o) const {
    if (lone != o.lone) return lone < o.lone;
    if (pieces != o.pieces) return pieces < o.pieces;
    return shortest > o.shortest;
  }
};

}  // namespace

std::vector<TemplatePiece> cutIntoPieces(const BandLayout& layout, const PieceLimits& limits,
                                         int maxLength) {
  const int count = layout.count;
  std::vector<int> reach(count);
  for (int first = 0; first < count; ++first) {
    reach[first] = std::min(reachOf(layout, limits, first), first + maxLength - 1);
  }
  // best[j]: the best way to cut the first j triangles.
  std::vector<Cutting> best(count + 1);
  best[0] = {0, 0, count, -1};
  for (int first = 0; first < count; ++first) {
    if (best[first].from < 0 && first > 0) continue;
    for (int last = first; last <= reach[first]; ++last) {
      const int length = last - first + 1;
      const Cutting next{best[first].lone + (length == 1 ? 1 : 0), best[first].pieces + 1,
                         std::min(best[first].shortest, length), first};
      if (best[last + 1].from < 0 || next.betterThan(best[last + 1])) best[last + 1] = next;
    }
  }
  std::vector<TemplatePiece> pieces;
  for (int end = count; end > 0; end = best[end].from) {
    TemplatePiece piece;
    piece.first = best[end].from;
    piece.last = end - 1;
    makeTab(layout, piece.first, limits.tabDepth, piece.tab);
    pieces.insert(pieces.begin(), piece);
  }
  return pieces;
}

std::string pieceLetter(int number) {
  std::string letters;
  for (int n = number + 1; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters;
}
