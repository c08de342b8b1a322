// Templates of every catalogued map to order 12 and of samples of orders 18
// to 21, read back from what they draw: the pieces, the pages, the faces
// and the letters must be what the strip and its folding say.
#include <gtest/gtest.h>

#include <algorithm>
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
    drawings_ = stepDrawingsOf(t_);
    takeOutTheStepDrawings();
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
      oneCutPathPerPiece(page);
      lettersPairUp(page);
      numbersMatchTheirTriangles(page);
      marksKeepOffThePapersEdge(page);
      stepDrawingsKeepClearOfThePieces(page);
    }

    backsMirrorFronts();
    noTabCoversANumber();
  }

 private:
  bool inBox(const PlacedPicture& p, PagePoint c) const {
    constexpr double e = 1e-6;
    return c.x >= p.at.x - e && c.x <= p.at.x + p.widthMm + e && c.y >= p.at.y - e &&
           c.y <= p.at.y + p.heightMm + e;
  }

  bool inAnyDrawing(int page, PagePoint c) const {
    return std::any_of(drawings_.placed.begin(), drawings_.placed.end(),
                       [&](const PlacedPicture& p) { return p.page == page && inBox(p, c); });
  }

  // The step drawings apart, so that the checks of the pieces read only the
  // pieces; each of their shapes, lines and texts must lie in a drawing's box.
  void takeOutTheStepDrawings() {
    for (int page = 0; page < static_cast<int>(pages_.pages.size()); ++page) {
      RecordingPages::Page& p = pages_.pages[page];
      RecordingPages::Page& steps = stepPages_[page];
      std::erase_if(p.polygons, [&](const Polygon& polygon) {
        if (!polygon.data.count("data-step-pile")) return false;
        steps.polygons.push_back(polygon);
        return true;
      });
      std::erase_if(p.lines, [&](const RecordingPages::Line& line) {
        if (!line.style.starts_with("step")) return false;
        steps.lines.push_back(line);
        return true;
      });
      std::erase_if(p.texts, [&](const RecordingPages::Text& text) {
        if (!inAnyDrawing(page, text.at)) return false;
        steps.texts.push_back(text);
        return true;
      });
    }
  }

  // Drawings lie in the printable area, inside their boxes, clear of every
  // piece and of each other.
  void stepDrawingsKeepClearOfThePieces(int page) {
    const RecordingPages::Page& steps = stepPages_[page];
    for (const Polygon& polygon : steps.polygons) {
      for (const PagePoint& c : polygon.corners) ASSERT_TRUE(inAnyDrawing(page, c)) << what_;
    }
    for (const RecordingPages::Line& line : steps.lines) {
      ASSERT_TRUE(inAnyDrawing(page, line.from) && inAnyDrawing(page, line.to)) << what_;
    }
    std::vector<const PlacedPicture*> here;
    for (const PlacedPicture& p : drawings_.placed) {
      if (p.page == page) here.push_back(&p);
    }
    const double right = t_.paper().widthMm - pageMarginMm;
    const double bottom = t_.paper().heightMm - pageMarginMm;
    for (std::size_t i = 0; i < here.size(); ++i) {
      const PlacedPicture& p = *here[i];
      const std::vector<PagePoint> box{{p.at.x, p.at.y},
                                       {p.at.x + p.widthMm, p.at.y},
                                       {p.at.x + p.widthMm, p.at.y + p.heightMm},
                                       {p.at.x, p.at.y + p.heightMm}};
      for (const PagePoint& c : box) {
        ASSERT_TRUE(c.x >= pageMarginMm - 1e-6 && c.x <= right + 1e-6 &&
                    c.y >= pageMarginMm - 1e-6 && c.y <= bottom + 1e-6)
            << what_;
      }
      for (const Polygon& polygon : pages_.pages[page].polygons) {
        ASSERT_FALSE(overlap(box, polygon.corners)) << what_ << " page " << page;
      }
      for (std::size_t j = 0; j < i; ++j) {
        const PlacedPicture& q = *here[j];
        const bool apart = p.at.x >= q.at.x + q.widthMm || q.at.x >= p.at.x + p.widthMm ||
                           p.at.y >= q.at.y + q.heightMm || q.at.y >= p.at.y + p.heightMm;
        ASSERT_TRUE(apart) << what_ << " page " << page;
      }
    }
  }

  void piecesFollowTheBand() {
    int next = 0;
    for (const PlacedPiece& p : t_.pieces) {
      ASSERT_EQ(p.piece.first, next) << what_;
      ASSERT_LE(p.piece.first, p.piece.last) << what_;
      if (p.piece.first == p.piece.last) aLoneTriangleMustBe(p.piece.first);
      ASSERT_GE(p.sheet, 0) << what_;
      ASSERT_LT(p.sheet, t_.sheets) << what_;
      next = p.piece.last + 1;
    }
    ASSERT_EQ(next, count_) << what_;
  }

  // A triangle makes a piece of its own only where the band cannot be cut
  // otherwise: where pieces of three triangles, with a tab, fit the
  // printable area nowhere (so that pieces of two leave one over, in an odd
  // band) or where a triangle and either neighbour do not fit.
  void aLoneTriangleMustBe(int k) {
    const double width = t_.paper().widthMm - 2 * pageMarginMm;
    const double height = t_.paper().heightMm - 2 * pageMarginMm;
    const auto fits = [&](int first, int last) {
      TemplatePiece piece{first, last, {}};
      makeTab(t_.layout, first, t_.tabDepth, piece.tab);
      return extentsOf(piece, t_.layout).fits(t_.mmPerUnit, width, height);
    };
    bool pairs = false;
    for (const int first : {k - 1, k}) {
      if (first >= 0 && first + 1 < count_) pairs = pairs || fits(first, first + 1);
    }
    if (!pairs) return;
    for (int first = 0; first + 2 < count_; ++first) {
      ASSERT_FALSE(fits(first, first + 2)) << what_ << ": triangle " << k << " alone";
    }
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
  // way round where it came round an odd band's twist); numbered along the
  // band as printed.
  void trianglesAreTheStrip(int page, bool back) {
    const StripFaces complete = completeOf(map_);
    for (const Polygon& polygon : pages_.pages[page].polygons) {
      if (!polygon.data.count("data-index")) continue;
      ASSERT_EQ(polygon.data.at("data-side"), back ? "back" : "front") << what_;
      const int k = std::stoi(polygon.data.at("data-index"));
      ASSERT_TRUE(seen_[back].insert(k).second) << what_ << " triangle " << k << " twice";
      const int index = (k + t_.plan.band.cut) % count_;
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
    const auto pieceOf = [](const Polygon& polygon) {
      return polygon.data.count("data-tab") ? polygon.data.at("data-tab")
                                            : polygon.data.at("data-piece");
    };
    for (std::size_t i = 0; i < p.polygons.size(); ++i) {
      if (p.polygons[i].data.count("data-bleed")) {
        // A piece's bleed lies under no other piece.
        for (const Polygon& other : p.polygons) {
          if (other.data.count("data-bleed") || pieceOf(other) == pieceOf(p.polygons[i])) continue;
          ASSERT_FALSE(overlap(p.polygons[i].corners, other.corners)) << what_;
        }
        continue;
      }
      for (const PagePoint& c : p.polygons[i].corners) ASSERT_TRUE(inside(c)) << what_;
      for (std::size_t j = 0; j < i; ++j) {
        if (p.polygons[j].data.count("data-bleed")) continue;
        ASSERT_FALSE(overlap(p.polygons[i].corners, p.polygons[j].corners))
            << what_ << " page " << page << ": shapes " << i << " and " << j;
      }
    }
    int folds = 0;
    for (const RecordingPages::Line& line : p.lines) {
      if (line.style == "mark" || line.style == "registration") continue;
      ASSERT_TRUE(inside(line.from) && inside(line.to)) << what_;
      ASSERT_EQ(line.style, "score") << what_;
      ++folds;
    }
    // Between the triangles of each piece, and at each tab's hinge.
    int pieces = 0;
    for (const PlacedPiece& placed : t_.pieces) {
      if (placed.sheet == page / 2) folds -= placed.piece.last - placed.piece.first + 1, ++pieces;
    }
    ASSERT_EQ(folds, 0) << what_;
  }

  // One closed cut for each piece on the page, round its triangles and its
  // tab: the path encloses their area exactly, and every one of its edges
  // is a side of a triangle or of the tab.
  void oneCutPathPerPiece(int page) {
    const RecordingPages::Page& p = pages_.pages[page];
    std::vector<const PlacedPiece*> here;
    for (const PlacedPiece& placed : t_.pieces) {
      if (placed.sheet == page / 2) here.push_back(&placed);
    }
    ASSERT_EQ(p.outlines.size(), here.size()) << what_;
    for (std::size_t i = 0; i < here.size(); ++i) {
      const RecordingPages::Outline& outline = p.outlines[i];
      ASSERT_EQ(outline.style, "cut") << what_;
      double area = 0;
      double pieceArea = 0;
      const std::size_t count = outline.corners.size();
      for (std::size_t c = 0; c < count; ++c) {
        area += cross({0, 0}, outline.corners[c], outline.corners[(c + 1) % count]) / 2;
      }
      const double side = t_.options.sideMm;
      const int triangles = here[i]->piece.last - here[i]->piece.first + 1;
      pieceArea = triangles * side * side * std::sqrt(3.0) / 4;
      const double depth = tabDepthMm(side);
      pieceArea += (side + side - 2 * depth) / 2 * depth;
      ASSERT_NEAR(std::fabs(area), pieceArea, 1e-6 * pieceArea) << what_ << " piece " << i;
      for (std::size_t c = 0; c < count; ++c) {
        const double length = distance(outline.corners[c], outline.corners[(c + 1) % count]);
        const bool edge = std::fabs(length - side) < 1e-6 ||
                          std::fabs(length - depth * std::sqrt(2.0)) < 1e-6 ||
                          std::fabs(length - (side - 2 * depth)) < 1e-6;
        ASSERT_TRUE(edge) << what_ << " piece " << i << ": a cut of " << length << " mm";
      }
    }
  }

  // Corner marks and footers stay where common printers print.
  void marksKeepOffThePapersEdge(int page) {
    const double w = t_.paper().widthMm;
    const double h = t_.paper().heightMm;
    const auto clear = [&](PagePoint c) {
      return c.x >= printerEdgeMm - 1e-9 && c.x <= w - printerEdgeMm + 1e-9 &&
             c.y >= printerEdgeMm - 1e-9 && c.y <= h - printerEdgeMm + 1e-9;
    };
    for (const RecordingPages::Line& line : pages_.pages[page].lines) {
      ASSERT_TRUE(clear(line.from) && clear(line.to)) << what_;
    }
    for (const RecordingPages::Text& text : pages_.pages[page].texts) {
      // Descenders reach a quarter of the em below the baseline.
      ASSERT_TRUE(clear({text.at.x, text.at.y + 0.25 * text.style.sizeMm})) << what_;
    }
  }

  // No tab's glued area reaches any part of the number on the face it is
  // glued onto. A tab lies within its depth of the edge it is glued at;
  // bold digits advance by less than 0.7 em and rise 0.73 em.
  void noTabCoversANumber() {
    const double depth = tabDepthMm(t_.options.sideMm);
    const TemplateBand& band = t_.plan.band;
    for (const PlacedPiece& tabbed : t_.pieces) {
      const int k = (tabbed.piece.first + count_ - 1) % count_;
      const PlacedPiece* holder = nullptr;
      for (const PlacedPiece& p : t_.pieces) {
        if (p.piece.first <= k && k <= p.piece.last) holder = &p;
      }
      bool back = true;
      if (tabbed.piece.first == 0) back = band.triangles[k].back == t_.tabCovers(0);
      const int page = 2 * holder->sheet + back;
      const int edge = exitEdge(band.triangles[k].turn);
      const auto at = [&](StripPoint q) {
        return back ? t_.onBack(*holder, q) : t_.onFront(*holder, q);
      };
      const PagePoint a = at(edgeStart(t_.layout, k, edge));
      const PagePoint b = at(edgeEnd(t_.layout, k, edge));
      const double length = distance(a, b);
      int numbers = 0;
      for (const RecordingPages::Text& text : pages_.pages[page].texts) {
        if (!std::isdigit(static_cast<unsigned char>(text.text[0])) ||
            !insideConvex(triangles_[page].at(k)->corners, text.at) || text.style.sizeMm < 1) {
          continue;
        }
        ++numbers;
        const double halfWidth = 0.35 * text.style.sizeMm * static_cast<double>(text.text.size());
        const double rise = 0.73 * text.style.sizeMm;
        for (const PagePoint c : {PagePoint{text.at.x - halfWidth, text.at.y},
                                  PagePoint{text.at.x + halfWidth, text.at.y},
                                  PagePoint{text.at.x - halfWidth, text.at.y - rise},
                                  PagePoint{text.at.x + halfWidth, text.at.y - rise}}) {
          ASSERT_GE(std::fabs(cross(a, b, c)) / length, depth)
              << what_ << " tab " << pieceLetter(tabbed.number) << " over " << text.text;
        }
      }
      ASSERT_EQ(numbers, 1) << what_;
    }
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
  StepDrawings drawings_;
  std::map<int, RecordingPages::Page> stepPages_;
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

// The sides a hobbyist uses most, on both papers, normalised and not.
TEST(TemplateSweep, OrdersTo10AtCommonSidesOnBothPapers) {
  for (const MapCase& m : cataloguedMaps(12)) {
    if (m.order > 10) break;
    for (const double side : {25.0, 60.0}) {
      for (const int paper : {0, 1}) {
        for (const bool normalise : {false, true}) {
          TemplateCheck(templateMapOf(m, normalise), {side, paper}).run();
        }
      }
    }
  }
}

// Colour past the cut lines changes where nothing else lies.
TEST(TemplateSweep, BleedKeepsThePiecesApart) {
  for (const MapCase& m : cataloguedMaps(12)) {
    if (m.order > 8) break;
    TemplateCheck(templateMapOf(m, true), {40, 0, 3}).run();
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
