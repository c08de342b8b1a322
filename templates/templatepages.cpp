#include "templates/templatepages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "templates/facepalette.h"
#include "templates/foldingrecipe.h"

using platform::PagePoint;
using platform::PageSurface;

namespace {

// The height of a digit above the baseline, as a share of the em.
constexpr double digitHeightEm = 0.73;
constexpr platform::Color letterColor = platform::rgb(0x33, 0x33, 0x33);
constexpr platform::Color footerColor = platform::rgb(0x55, 0x55, 0x55);

// The colour of a tab's glued side.
constexpr platform::Color glueColor = platform::rgb(0xD9, 0xD9, 0xD9);

// Line styles, by the names vector files group them under: cutting machines
// tell what to cut from what to crease by them and by their colours.
const platform::LineStyle& cutLineStyle() {
  static const platform::LineStyle style{"cut", platform::clBlack, 0.3, 0};
  return style;
}

const platform::LineStyle& foldLineStyle() {
  static const platform::LineStyle style{"fold", platform::rgb(0x00, 0x5A, 0xB5), 0.25, 1.5};
  return style;
}

const platform::LineStyle& markLineStyle() {
  static const platform::LineStyle style{"mark", platform::clBlack, 0.2, 0};
  return style;
}

struct Segment {
  StripPoint from, to;
};

bool sameSegment(const Segment& a, const Segment& b) {
  return (samePlace(a.from, b.from) && samePlace(a.to, b.to)) ||
         (samePlace(a.from, b.to) && samePlace(a.to, b.from));
}

// The lines of a piece: folds between its triangles and at its tab's hinge;
// cuts round the rest, each edge once, also where two triangles of the piece
// meet that do not follow each other in the band.
void pieceLines(const BandLayout& layout, const TemplatePiece& piece, const TemplateBand& band,
                std::vector<Segment>& folds, std::vector<Segment>& cuts) {
  const auto addCut = [&cuts](Segment s) {
    if (std::none_of(cuts.begin(), cuts.end(),
                     [&](const Segment& c) { return sameSegment(c, s); })) {
      cuts.push_back(s);
    }
  };
  for (int k = piece.first; k <= piece.last; ++k) {
    const int turn = band.triangles[k].turn;
    folds.push_back({edgeStart(layout, k, edgeEntry), edgeEnd(layout, k, edgeEntry)});
    addCut({edgeStart(layout, k, outerEdge(turn)), edgeEnd(layout, k, outerEdge(turn))});
    if (k == piece.last) {
      addCut({edgeStart(layout, k, exitEdge(turn)), edgeEnd(layout, k, exitEdge(turn))});
    }
  }
  for (int i = 0; i < 3; ++i) addCut({piece.tab[i], piece.tab[i + 1]});
}

class SideDrawer {
 public:
  SideDrawer(const FoldingTemplate& t, PageSurface& surface, int sheet, bool back)
      : t_(t), surface_(surface), sheet_(sheet), back_(back) {}

  void draw() {
    for (const PlacedPiece& placed : t_.pieces) {
      if (placed.sheet == sheet_) fillPiece(placed);
    }
    for (const PlacedPiece& placed : t_.pieces) {
      if (placed.sheet == sheet_) strokePiece(placed);
    }
    drawMarks();
    for (const PlacedPiece& placed : t_.pieces) {
      if (placed.sheet == sheet_) labelPiece(placed);
    }
    drawFooter();
    if (sheet_ == 0 && !back_) drawRecipe();
  }

 private:
  PagePoint at(const PlacedPiece& placed, StripPoint p) const {
    return back_ ? t_.onBack(placed, p) : t_.onFront(placed, p);
  }

  const char* sideName() const { return back_ ? "back" : "front"; }

  void fillPiece(const PlacedPiece& placed) {
    const std::string letter = pieceLetter(placed.number);
    const TemplatePiece& piece = placed.piece;
    for (int k = piece.first; k <= piece.last; ++k) {
      const BandTriangle& triangle = t_.plan.band.triangles[k];
      const int face = back_ ? triangle.back : triangle.front;
      std::vector<PagePoint> corners;
      for (const StripPoint& p : t_.layout.corner[k]) corners.push_back(at(placed, p));
      surface_.fillPolygon(corners, faceColor(face),
                           {{"data-index", std::to_string(triangle.index)},
                            {"data-side", sideName()},
                            {"data-face", std::to_string(face)},
                            {"data-piece", letter}});
    }
    // The tab's glued side is grey; its other side shows where it covers a
    // face, so it takes that face's colour.
    std::vector<PagePoint> tab;
    for (const StripPoint& p : piece.tab) tab.push_back(at(placed, p));
    const bool glued = t_.tabGluedByFront(piece.first) != back_;
    const platform::Color color = glued ? glueColor : faceColor(t_.tabCovers(piece.first));
    surface_.fillPolygon(tab, color, {{"data-tab", letter}, {"data-side", sideName()}});
  }

  void strokePiece(const PlacedPiece& placed) {
    std::vector<Segment> folds;
    std::vector<Segment> cuts;
    pieceLines(t_.layout, placed.piece, t_.plan.band, folds, cuts);
    for (const Segment& s : folds)
      surface_.line(at(placed, s.from), at(placed, s.to), foldLineStyle());
    for (const Segment& s : cuts)
      surface_.line(at(placed, s.from), at(placed, s.to), cutLineStyle());
  }

  // A circle with a cross in each corner of the paper, outside the printable
  // area; the same on both sides, so that a back held to the light over its
  // front lies right when the marks meet.
  void drawMarks() {
    const double w = t_.paper().widthMm;
    const double h = t_.paper().heightMm;
    constexpr double inset = 7;
    constexpr double radius = 1.5;
    constexpr double arm = 2.5;
    for (const PagePoint c : {PagePoint{inset, inset}, PagePoint{w - inset, inset},
                              PagePoint{inset, h - inset}, PagePoint{w - inset, h - inset}}) {
      surface_.circle(c, radius, markLineStyle());
      surface_.line({c.x - arm, c.y}, {c.x + arm, c.y}, markLineStyle());
      surface_.line({c.x, c.y - arm}, {c.x, c.y + arm}, markLineStyle());
    }
  }

  void labelPiece(const PlacedPiece& placed) {
    const double side = t_.options.sideMm;
    platform::TextStyle number{std::min(0.26 * side, 28.0), platform::clBlack, true,
                               platform::TextAnchor::Middle};
    const TemplatePiece& piece = placed.piece;
    for (int k = piece.first; k <= piece.last; ++k) {
      const BandTriangle& triangle = t_.plan.band.triangles[k];
      const PagePoint c = at(placed, t_.layout.centre[k]);
      const int face = back_ ? triangle.back : triangle.front;
      surface_.text({c.x, c.y + number.sizeMm * digitHeightEm / 2}, std::to_string(face), number);
    }
    // The piece's own letter at its start, where its tab is; the next
    // piece's letter at its end, where that piece's tab goes under.
    const int pieceCount = static_cast<int>(t_.pieces.size());
    edgeLetter(placed, piece.first, edgeEntry, pieceLetter(placed.number));
    const int lastTurn = t_.plan.band.triangles[piece.last].turn;
    edgeLetter(placed, piece.last, exitEdge(lastTurn),
               pieceLetter((placed.number + 1) % pieceCount));
  }

  // A letter inside triangle k by one of its edges.
  void edgeLetter(const PlacedPiece& placed, int k, int edge, const std::string& letter) {
    const double side = t_.options.sideMm;
    const platform::TextStyle style{std::clamp(0.08 * side, 1.2, 6.0), letterColor, true,
                                    platform::TextAnchor::Middle};
    const double capHeight = style.sizeMm * digitHeightEm;
    const double fromEdge = std::max(0.06 * side, capHeight / 2 + 0.2);
    const StripPoint a = edgeStart(t_.layout, k, edge);
    const StripPoint b = edgeEnd(t_.layout, k, edge);
    const StripPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const StripPoint centre = t_.layout.centre[k];
    // The centre lies half a unit from each edge.
    const double share = fromEdge / t_.mmPerUnit / 0.5;
    const StripPoint spot{middle.x + (centre.x - middle.x) * share,
                          middle.y + (centre.y - middle.y) * share};
    const PagePoint p = at(placed, spot);
    surface_.text({p.x, p.y + capHeight / 2}, letter, style);
  }

  void drawFooter() {
    char text[200];
    std::snprintf(text, sizeof text, "Sheet %d of %d, %s  -  Hexaflexagon %s", sheet_ + 1,
                  t_.sheets, sideName(), t_.map.identity.c_str());
    surface_.text({t_.paper().widthMm / 2, t_.paper().heightMm - 5}, text,
                  {2.5, footerColor, false, platform::TextAnchor::Middle});
  }

  void drawRecipe() {
    double top = pageMarginMm;
    const double left = pageMarginMm;
    for (const RecipeLine& line : t_.recipe) {
      const double height = recipeLineHeight(line);
      switch (line.kind) {
        case RecipeLine::Title:
          surface_.text({left, top + recipeTitleMm}, line.text,
                        {recipeTitleMm, platform::clBlack, true, platform::TextAnchor::Start});
          break;
        case RecipeLine::ScaleBar:
          drawScaleBar(left, top, line.text);
          break;
        case RecipeLine::Text:
          if (!line.label.empty()) {
            surface_.text({left, top + recipeTextMm}, line.label,
                          {recipeTextMm, platform::clBlack, true, platform::TextAnchor::Start});
          }
          surface_.text({left + line.indentMm, top + recipeTextMm}, line.text,
                        {recipeTextMm, platform::clBlack, false, platform::TextAnchor::Start});
          break;
      }
      top += height;
    }
  }

  void drawScaleBar(double left, double top, const std::string& text) {
    surface_.text({left, top + recipeTextMm}, text,
                  {recipeTextMm, platform::clBlack, false, platform::TextAnchor::Start});
    const double y = top + recipeTextMm * 2.1;
    constexpr double tick = 1.2;
    // Drawn as a mark, so that no cutting machine takes it for a cut.
    surface_.line({left, y}, {left + scaleBarMm, y}, markLineStyle());
    surface_.line({left, y - tick}, {left, y + tick}, markLineStyle());
    surface_.line({left + scaleBarMm, y - tick}, {left + scaleBarMm, y + tick}, markLineStyle());
  }

  const FoldingTemplate& t_;
  PageSurface& surface_;
  int sheet_;
  bool back_;
};

}  // namespace

void drawTemplate(const FoldingTemplate& t, PageSurface& surface) {
  for (int sheet = 0; sheet < t.sheets; ++sheet) {
    for (const bool back : {false, true}) {
      surface.newPage();
      SideDrawer(t, surface, sheet, back).draw();
    }
  }
}
