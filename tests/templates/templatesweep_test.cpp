// Templates of every catalogued map to order 12 and of samples of orders 18
// to 21, read back from what they draw: the pieces, the pages, the faces
// and the letters must be what the strip and its folding say.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "pagegeometry.h"
#include "recordingpages.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"
#include "templatecases.h"
#include "templates/templatepages.h"

namespace {

using platform::PagePoint;
using Polygon = RecordingPages::Polygon;

StripFaces completeOf(const TemplateMap& map) {
  StripFaces s{};
  buildStripFaces(map.code, map.order, s);
  if (map.normalise) normaliseStrip(s, map.order);
  completeStrip(s, map.order);
  return s;
}

bool isLetter(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

class TemplateCheck {
 public:
  TemplateCheck(const TemplateMap& map, const TemplateOptions& options)
      : map_(map), t_(makeFoldingTemplate(map, options)), n_(map.order), count_(3 * n_) {
    drawTemplate(t_, pages_);
    what_ = map.identity + (map.normalise ? " normalised" : "") + " side " +
            std::to_string(options.sideMm) + " on " + t_.paper().name;
  }

  void run() {
    ASSERT_TRUE(t_.plan.found) << what_;
    ASSERT_EQ(static_cast<int>(pages_.pages.size()), 2 * t_.sheets) << what_;
    piecesFollowTheBand();
    piecesLieFlat();
    for (int page = 0; page < static_cast<int>(pages_.pages.size()); ++page) {
      const bool back = page % 2 == 1;
      trianglesAreTheStrip(page, back);
      nothingOverlapsOrLeavesThePrintableArea(page);
      lettersPairUp(page);
      numbersMatchTheirTriangles(page);
    }
    backsMirrorFronts();
  }

 private:
  void piecesFollowTheBand() {
    int next = 0;
    for (const PlacedPiece& p : t_.pieces) {
      ASSERT_EQ(p.piece.first, next) << what_;
      ASSERT_LE(p.piece.first, p.piece.last) << what_;
      ASSERT_GE(p.sheet, 0) << what_;
      ASSERT_LT(p.sheet, t_.sheets) << what_;
      next = p.piece.last + 1;
    }
    ASSERT_EQ(next, count_) << what_;
  }

  // No triangle of a piece on another of the piece, nor on its tab's place.
  void piecesLieFlat() {
    for (const PlacedPiece& p : t_.pieces) {
      for (int k = p.piece.first; k <= p.piece.last; ++k) {
        ASSERT_FALSE(samePlace(t_.layout.centre[k], t_.layout.before[p.piece.first])) << what_;
        for (int j = p.piece.first; j < k; ++j) {
          ASSERT_FALSE(samePlace(t_.layout.centre[k], t_.layout.centre[j])) << what_ << " " << k;
        }
      }
    }
  }

  // Each triangle of the complete strip once on each side, at its true size,
  // with the strip's upper face in front and its lower face behind (the other
  // way round where it came round an odd band's twist).
  void trianglesAreTheStrip(int page, bool back) {
    const StripFaces complete = completeOf(map_);
    for (const Polygon& polygon : pages_.pages[page].polygons) {
      if (!polygon.data.count("data-index")) continue;
      ASSERT_EQ(polygon.data.at("data-side"), back ? "back" : "front") << what_;
      const int index = std::stoi(polygon.data.at("data-index"));
      ASSERT_TRUE(seen_[back].insert(index).second) << what_ << " triangle " << index << " twice";
      const int k = (index - t_.plan.band.cut + count_) % count_;
      const bool turned = t_.plan.band.twisted && index < t_.plan.band.cut;
      const int upper = turned ? complete.lowerFaces[index] : complete.upperFaces[index];
      const int lower = turned ? complete.upperFaces[index] : complete.lowerFaces[index];
      ASSERT_EQ(std::stoi(polygon.data.at("data-face")), back ? lower : upper) << what_;
      ASSERT_EQ(t_.plan.band.triangles[k].index, index) << what_;
      triangles_[page][k] = &polygon;
      for (int i = 0; i < 3; ++i) {
        ASSERT_NEAR(distance(polygon.corners[i], polygon.corners[(i + 1) % 3]), t_.options.sideMm,
                    1e-6)
            << what_;
      }
    }
    if (page + 2 >= static_cast<int>(pages_.pages.size())) {
      ASSERT_EQ(static_cast<int>(seen_[back].size()), count_) << what_;
    }
  }

  void nothingOverlapsOrLeavesThePrintableArea(int page) {
    const RecordingPages::Page& p = pages_.pages[page];
    const double right = t_.paper().widthMm - pageMarginMm;
    const double bottom = t_.paper().heightMm - pageMarginMm;
    const double top = pageMarginMm + (page == 0 ? t_.recipeHeightMm - pieceGapMm : 0);
    const auto inside = [&](PagePoint c) {
      constexpr double e = 1e-6;
      return c.x >= pageMarginMm - e && c.x <= right + e && c.y >= top - e && c.y <= bottom + e;
    };
    for (std::size_t i = 0; i < p.polygons.size(); ++i) {
      for (const PagePoint& c : p.polygons[i].corners) ASSERT_TRUE(inside(c)) << what_;
      for (std::size_t j = 0; j < i; ++j) {
        ASSERT_FALSE(overlap(p.polygons[i].corners, p.polygons[j].corners))
            << what_ << " page " << page << ": shapes " << i << " and " << j;
      }
    }
    int folds = 0;
    for (const RecordingPages::Line& line : p.lines) {
      if (line.style == "mark") continue;
      ASSERT_TRUE(inside(line.from) && inside(line.to)) << what_;
      folds += line.style == "fold";
    }
    // Between the triangles of each piece, and at each tab's hinge.
    int pieces = 0;
    for (const PlacedPiece& placed : t_.pieces) {
      if (placed.sheet == page / 2) folds -= placed.piece.last - placed.piece.first + 1, ++pieces;
    }
    ASSERT_EQ(folds, 0) << what_;
  }

  // Each joint's letter twice on a side: by the entry edge of the piece it
  // names and by the exit edge of the piece before it.
  void lettersPairUp(int page) {
    std::map<std::string, std::vector<PagePoint>> letters;
    for (const RecordingPages::Text& text : pages_.pages[page].texts) {
      if (isLetter(text.text)) letters[text.text].push_back(text.at);
    }
    const int pieceCount = static_cast<int>(t_.pieces.size());
    for (const PlacedPiece& placed : t_.pieces) {
      const PlacedPiece& before = t_.pieces[(placed.number + pieceCount - 1) % pieceCount];
      const std::string letter = pieceLetter(placed.number);
      int expected = (placed.sheet == page / 2) + (before.sheet == page / 2);
      ASSERT_EQ(static_cast<int>(letters[letter].size()), expected) << what_ << " " << letter;
      for (const PagePoint& at : letters[letter]) {
        const bool atStart = placed.sheet == page / 2 &&
                             insideConvex(triangles_[page].at(placed.piece.first)->corners, at);
        const bool atEnd = before.sheet == page / 2 &&
                           insideConvex(triangles_[page].at(before.piece.last)->corners, at);
        ASSERT_TRUE(atStart || atEnd) << what_ << " letter " << letter;
      }
    }
  }

  // The number inside each triangle is the face the triangle carries there.
  void numbersMatchTheirTriangles(int page) {
    int numbers = 0;
    for (const RecordingPages::Text& text : pages_.pages[page].texts) {
      if (text.text.empty() || !std::isdigit(static_cast<unsigned char>(text.text[0])) ||
          text.style.sizeMm < 1) {
        continue;
      }
      for (const auto& [k, polygon] : triangles_[page]) {
        if (insideConvex(polygon->corners, text.at)) {
          ASSERT_EQ(text.text, polygon->data.at("data-face")) << what_;
          ++numbers;
        }
      }
    }
    ASSERT_EQ(numbers, static_cast<int>(triangles_[page].size())) << what_;
  }

  void backsMirrorFronts() {
    const double width = t_.paper().widthMm;
    for (int page = 0; page < static_cast<int>(pages_.pages.size()); page += 2) {
      for (const auto& [k, front] : triangles_[page]) {
        const Polygon* back = triangles_[page + 1].at(k);
        for (int i = 0; i < 3; ++i) {
          ASSERT_NEAR(back->corners[i].x, width - front->corners[i].x, 1e-9) << what_;
          ASSERT_NEAR(back->corners[i].y, front->corners[i].y, 1e-9) << what_;
        }
      }
    }
  }

  TemplateMap map_;
  FoldingTemplate t_;
  int n_;
  int count_;
  RecordingPages pages_;
  std::string what_;
  std::set<int> seen_[2];
  std::map<int, std::map<int, const Polygon*>> triangles_;  // page, band position
};

}  // namespace

TEST(TemplateSweep, EveryCataloguedMapToOrder12OnA4At40mm) {
  for (const MapCase& m : cataloguedMaps(12)) {
    for (const bool normalise : {false, true}) TemplateCheck(templateMapOf(m, normalise), {}).run();
  }
}

// The smallest and the largest triangles, on the other paper.
TEST(TemplateSweep, OrdersTo9AtEverySideOnLetter) {
  for (const MapCase& m : cataloguedMaps(12)) {
    if (m.order > 9) break;
    for (const double side : {10.0, 23.5, 150.0}) {
      TemplateCheck(templateMapOf(m, true), {side, 1}).run();
    }
  }
}

TEST(TemplateSweep, SampledMapsOfOrders18To21) {
  for (int n = 18; n <= 21; ++n) {
    for (const MapCase& m : sampledMaps(n, 20, 100 + n)) {
      TemplateCheck(templateMapOf(m, false), {}).run();
      TemplateCheck(templateMapOf(m, true), {150, 0}).run();
    }
  }
}
