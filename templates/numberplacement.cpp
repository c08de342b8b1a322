/*
 * Fits a number's text box into a triangle, clear of the edges and of the strips to keep free.
 * placeNumber tests each candidate spot through reachFromEdge, one edge at a time, and stops at
 * the first size for which some spot passes, so a larger number wins over one nearer the centre.
 */
#include "templates/numberplacement.h"

#include <cmath>
#include <limits>

using platform::PagePoint;

namespace {

// Inside the triangle by this much at least, from any edge.
constexpr double insideMm = 0.3;
// The spots tried: a grid of this many steps along each side.
constexpr int gridSteps = 24;

struct EdgeLine {
  PagePoint from;
  double nx, ny;  // unit normal, into the triangle
};

EdgeLine edgeLine(const PagePoint (&corners)[3], int edge) {
  const PagePoint a = corners[edge];
  const PagePoint b = corners[(edge + 1) % 3];
  const PagePoint o = corners[(edge + 2) % 3];
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  double nx = -(b.y - a.y) / length;
  double ny = (b.x - a.x) / length;
  // The corners may run either way round; the third corner tells which side is inside.
  if ((o.x - a.x) * nx + (o.y - a.y) * ny < 0) nx = -nx, ny = -ny;
  return {a, nx, ny};
}

}  // namespace

TextBox textBox(const std::string& text, double sizeMm) {
  // Each byte counts as one glyph of the bounding width: "12" at 10 mm gets a half width of 7.2.
  return {static_cast<double>(text.size()) * glyphWidthEm * sizeMm / 2,
          digitHeightEm * sizeMm / 2};
}

EdgeReach reachFromEdge(const PagePoint (&corners)[3], int edge, PagePoint at, TextBox box) {
  const EdgeLine line = edgeLine(corners, edge);
  const double centre = (at.x - line.from.x) * line.nx + (at.y - line.from.y) * line.ny;
  // The box's half extent along the normal: half sizes 2 and 1 with normal (0.6, 0.8) give 2.0.
  const double spread = box.halfWidth * std::fabs(line.nx) + box.halfHeight * std::fabs(line.ny);
  return {centre - spread, centre + spread};
}

NumberSpot placeNumber(const PagePoint (&corners)[3], const std::string& text, double sizeMm,
                       const std::vector<KeepClear>& keepClear) {
  const PagePoint centre{(corners[0].x + corners[1].x + corners[2].x) / 3,
                         (corners[0].y + corners[1].y + corners[2].y) / 3};
  const auto fits = [&](PagePoint at, TextBox box) {
    for (int edge = 0; edge < 3; ++edge) {
      double clear = insideMm;
      for (const KeepClear& k : keepClear) {
        // Strips on one edge don't add up; the deepest counts.
        if (k.edge == edge) clear = std::max(clear, k.depthMm);
      }
      if (reachFromEdge(corners, edge, at, box).nearest < clear) return false;
    }
    return true;
  };
  // Smaller by twentieths, down to half the size, before giving up.
  for (int step = 0; step <= 10; ++step) {
    const double size = sizeMm * (1 - step / 20.0);
    const TextBox box = textBox(text, size);
    if (fits(centre, box)) return {centre, size};
    PagePoint best{};
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= gridSteps; ++i) {
      // Keeping i + j within gridSteps keeps w from going negative, so no spot leaves the
      // triangle.
      for (int j = 0; i + j <= gridSteps; ++j) {
        const double u = static_cast<double>(i) / gridSteps;
        const double v = static_cast<double>(j) / gridSteps;
        const double w = 1 - u - v;
        const PagePoint at{u * corners[0].x + v * corners[1].x + w * corners[2].x,
                           u * corners[0].y + v * corners[1].y + w * corners[2].y};
        const double distance = std::hypot(at.x - centre.x, at.y - centre.y);
        // Comparing distances first spares the fit test for spots that are no nearer.
        if (distance < bestDistance && fits(at, box)) best = at, bestDistance = distance;
      }
    }
    if (bestDistance < std::numeric_limits<double>::infinity()) return {best, size};
  }
  // Nothing fitted even at half size, so this spot may overlap an edge or a strip.
  return {centre, sizeMm / 2};
}
