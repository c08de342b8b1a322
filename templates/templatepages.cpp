#include "templates/templatepages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "templates/facepalette.h"
#include "templates/foldingrecipe.h"
#include "templates/numberplacement.h"
#include "templates/stepdrawing.h"

using platform::PagePoint;
using platform::PageSurface;

namespace {

// Room kept between a number and a glued tab or a letter.
constexpr double numberClearanceMm = 0.5;
// The tab letters' em as a share of the triangle's side: 5.6 mm at 40 mm.
constexpr double tabLetterEm = 0.14;
constexpr platform::Color letterColor = platform::rgb(0x33, 0x33, 0x33);
constexpr double footerMm = 2.5;
constexpr platform::Color footerColor = platform::rgb(0x55, 0x55, 0x55);

// The colour of a tab's glued side.
constexpr platform::Color glueColor = platform::rgb(0xD9, 0xD9, 0xD9);

// Line styles, by the names vector files group them under: cutting machines
// tell what to cut from what to crease by them and by their colours.
// Three layers for print-then-cut: the cuts, the scores (fold lines), and
// the registration marks a machine's camera finds the sheet by; each its
// own colour.
const platform::LineStyle& cutLineStyle() {
  static const platform::LineStyle style{"cut", platform::rgb(0xB0, 0x00, 0x00), 0.3, 0};
  return style;
}

const platform::LineStyle& foldLineStyle() {
  static const platform::LineStyle style{"score", platform::rgb(0x00, 0x5A, 0xB5), 0.25, 1.5};
  return style;
}

const platform::LineStyle& registrationStyle() {
  static const platform::LineStyle style{"registration", platform::clBlack, 0.3, 0};
  return style;
}

// What is neither cut nor scored, such as the scale bar.
const platform::LineStyle& markLineStyle() {
  static const platform::LineStyle style{"mark", platform::rgb(0x55, 0x55, 0x55), 0.2, 0};
  return style;
}

// Pages run front, back, front, back: two to a sheet.
int pageIndex(int sheet, bool back) { return 2 * sheet + (back ? 1 : 0); }

struct Segment {
  StripPoint from, to;
};

// The folds of a piece: between its triangles and at its tab's hinge.
std::vector<Segment> foldsOf(const BandLayout& layout, const TemplatePiece& piece) {
  std::vector<Segment> folds;
  for (int k = piece.first; k <= piece.last; ++k) {
    folds.push_back({edgeStart(layout, k, edgeEntry), edgeEnd(layout, k, edgeEntry)});
  }
  return folds;
}

// The other end of triangle k's outer edge from `p`, when that edge ends at p.
bool alongOuterEdge(const BandLayout& layout, const TemplateBand& band, int k, StripPoint& p) {
  const int edge = outerEdge(band.triangles[k].turn);
  const StripPoint a = edgeStart(layout, k, edge);
  const StripPoint b = edgeEnd(layout, k, edge);
  if (samePlace(a, p)) return p = b, true;
  if (samePlace(b, p)) return p = a, true;
  return false;
}

// The cut round a piece with its tab, as one closed path: from the tab's
// hinge up one side of the band, round its last triangle, down the other
// side and round the tab. Where two triangles of the piece that do not
// follow each other meet, the path runs along their edge and back.
std::vector<StripPoint> outlineOf(const BandLayout& layout, const TemplateBand& band,
                                  const TemplatePiece& piece) {
  std::vector<StripPoint> path{piece.tab[0]};
  StripPoint p = piece.tab[0];
  for (int k = piece.first; k < piece.last; ++k) {
    if (alongOuterEdge(layout, band, k, p)) path.push_back(p);
  }
  // Round the last triangle from the corner reached to the other end of its entry edge.
  const StripPoint* c = layout.corner[piece.last];
  const bool fromLeft = samePlace(p, c[0]);
  path.push_back(c[1]);
  path.push_back(fromLeft ? c[2] : c[0]);
  p = path.back();
  for (int k = piece.last - 1; k >= piece.first; --k) {
    if (alongOuterEdge(layout, band, k, p)) path.push_back(p);
  }
  // Now at the tab's other end; round the tab.
  path.push_back(piece.tab[2]);
  path.push_back(piece.tab[1]);
  return path;
}

class SideDrawer {
 public:
  SideDrawer(const FoldingTemplate& t, PageSurface& surface, int sheet, bool back)
      : t_(t), surface_(surface), sheet_(sheet), back_(back) {}

  void drawPictures(const std::vector<StepPicture>& pictures,
                    const std::vector<PlacedPicture>& placed) {
    for (const PlacedPicture& p : placed) {
      if (p.page == pageIndex(sheet_, back_))
        drawStepPicture(pictures[p.picture], surface_, p.at, p.sideMm);
    }
  }

  void draw() {
    // Under every piece, so that no piece's bleed reaches into another.
    if (t_.options.bleedMm > 0) {
      for (const PlacedPiece& placed : t_.pieces) {
        if (placed.sheet == sheet_) bleedPiece(placed);
      }
    }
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

  // The colour of each triangle and of the tab carried past the piece's cut
  // edges, squared off past their ends so that the corners are covered too.
  void bleedPiece(const PlacedPiece& placed) {
    const std::string letter = pieceLetter(placed.number);
    const TemplatePiece& piece = placed.piece;
    const TemplateBand& band = t_.plan.band;
    for (int k = piece.first; k <= piece.last; ++k) {
      const BandTriangle& triangle = band.triangles[k];
      const platform::Color color = faceColor(back_ ? triangle.back : triangle.front);
      const PagePoint centre = at(placed, t_.layout.centre[k]);
      std::vector<int> edges{outerEdge(triangle.turn)};
      if (k == piece.last) edges.push_back(exitEdge(triangle.turn));
      for (const int edge : edges) {
        bleedPast(at(placed, edgeStart(t_.layout, k, edge)), at(placed, edgeEnd(t_.layout, k, edge)),
                  centre, color, letter);
      }
    }
    PagePoint tab[4];
    for (int i = 0; i < 4; ++i) tab[i] = at(placed, piece.tab[i]);
    const PagePoint inside{(tab[0].x + tab[1].x + tab[2].x + tab[3].x) / 4,
                           (tab[0].y + tab[1].y + tab[2].y + tab[3].y) / 4};
    for (int i = 0; i < 3; ++i) bleedPast(tab[i], tab[i + 1], inside, tabColor(piece), letter);
  }

  void bleedPast(PagePoint a, PagePoint b, PagePoint inside, platform::Color color,
                 const std::string& letter) {
    const double bleed = t_.options.bleedMm;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / length;
    const double uy = (b.y - a.y) / length;
    double nx = -uy;
    double ny = ux;
    if ((inside.x - a.x) * nx + (inside.y - a.y) * ny > 0) nx = -nx, ny = -ny;
    const PagePoint from{a.x - ux * bleed, a.y - uy * bleed};
    const PagePoint to{b.x + ux * bleed, b.y + uy * bleed};
    surface_.fillPolygon({from, to, {to.x + nx * bleed, to.y + ny * bleed},
                          {from.x + nx * bleed, from.y + ny * bleed}},
                         color, {{"data-bleed", sideName()}, {"data-piece", letter}});
  }

  // The tab's glued side is grey; its other side shows where it covers a
  // face, so it takes that face's colour.
  platform::Color tabColor(const TemplatePiece& piece) const {
    const bool glued = t_.tabGluedByFront(piece.first) != back_;
    return glued ? glueColor : faceColor(t_.tabCovers(piece.first));
  }

  void fillPiece(const PlacedPiece& placed) {
    const std::string letter = pieceLetter(placed.number);
    const TemplatePiece& piece = placed.piece;
    for (int k = piece.first; k <= piece.last; ++k) {
      const BandTriangle& triangle = t_.plan.band.triangles[k];
      const int face = back_ ? triangle.back : triangle.front;
      std::vector<PagePoint> corners;
      for (const StripPoint& p : t_.layout.corner[k]) corners.push_back(at(placed, p));
      surface_.fillPolygon(corners, faceColor(face),
                           {{"data-index", std::to_string(k)},
                            {"data-side", sideName()},
                            {"data-face", std::to_string(face)},
                            {"data-piece", letter}});
    }
    std::vector<PagePoint> tab;
    for (const StripPoint& p : piece.tab) tab.push_back(at(placed, p));
    surface_.fillPolygon(tab, tabColor(piece), {{"data-tab", letter}, {"data-side", sideName()}});
  }

  void strokePiece(const PlacedPiece& placed) {
    for (const Segment& s : foldsOf(t_.layout, placed.piece))
      surface_.line(at(placed, s.from), at(placed, s.to), foldLineStyle());
    std::vector<PagePoint> outline;
    for (const StripPoint& p : outlineOf(t_.layout, t_.plan.band, placed.piece))
      outline.push_back(at(placed, p));
    surface_.outline(outline, cutLineStyle());
  }

  // A circle with a cross in each corner of the paper, outside the printable
  // area; the same on both sides, so that a back held to the light over its
  // front lies right when the marks meet.
  void drawMarks() {
    const double w = t_.paper().widthMm;
    const double h = t_.paper().heightMm;
    // Between the printable area and the band round the paper's edge that
    // common printers leave blank.
    constexpr double arm = 2;
    constexpr double inset = printerEdgeMm + arm;
    constexpr double radius = 1.2;
    for (const PagePoint c : {PagePoint{inset, inset}, PagePoint{w - inset, inset},
                              PagePoint{inset, h - inset}, PagePoint{w - inset, h - inset}}) {
      surface_.circle(c, radius, registrationStyle());
      surface_.line({c.x - arm, c.y}, {c.x + arm, c.y}, registrationStyle());
      surface_.line({c.x, c.y - arm}, {c.x, c.y + arm}, registrationStyle());
    }
  }

  void labelPiece(const PlacedPiece& placed) {
    const double side = t_.options.sideMm;
    const double numberSize = std::min(0.26 * side, 28.0);
    const TemplatePiece& piece = placed.piece;
    for (int k = piece.first; k <= piece.last; ++k) {
      const BandTriangle& triangle = t_.plan.band.triangles[k];
      const int face = back_ ? triangle.back : triangle.front;
      PagePoint corners[3];
      for (int i = 0; i < 3; ++i) corners[i] = at(placed, t_.layout.corner[k][i]);
      const std::string text = std::to_string(face);
      const NumberSpot spot = placeNumber(corners, text, numberSize, keepClear(placed, k));
      surface_.text({spot.centre.x, spot.centre.y + spot.sizeMm * digitHeightEm / 2}, text,
                    {spot.sizeMm, platform::clBlack, true, platform::TextAnchor::Middle});
    }
    // The piece's own letter at its start, where its tab is; the next
    // piece's letter at its end, where that piece's tab goes under.
    const int pieceCount = static_cast<int>(t_.pieces.size());
    edgeLetter(placed, piece.first, edgeEntry, pieceLetter(placed.number));
    edgeLetter(placed, piece.last, exitEdgeOf(piece.last),
               pieceLetter((placed.number + 1) % pieceCount));
  }

  int exitEdgeOf(int k) const { return exitEdge(t_.plan.band.triangles[k].turn); }

  // What the number of triangle k must keep out of on this side: the area a
  // tab is glued onto, and the letters by its edges.
  std::vector<KeepClear> keepClear(const PlacedPiece& placed, int k) const {
    std::vector<KeepClear> clear;
    const TemplatePiece& piece = placed.piece;
    const int pieceCount = static_cast<int>(t_.pieces.size());
    const double glued = tabDepthMm(t_.options.sideMm) + numberClearanceMm;
    if (k == piece.last) {
      const std::string letter = pieceLetter((placed.number + 1) % pieceCount);
      clear.push_back({exitEdgeOf(k), letterReach(placed, k, exitEdgeOf(k), letter)});
      if (tabGluedHere(k)) clear.push_back({exitEdgeOf(k), glued});
    }
    if (k == piece.first) {
      clear.push_back(
          {edgeEntry, letterReach(placed, k, edgeEntry, pieceLetter(placed.number))});
    }
    return clear;
  }

  // True when a tab is glued onto this side of triangle k: the next piece's
  // tab under a piece's end, and tab A onto its face of the band's last triangle.
  bool tabGluedHere(int k) const {
    const TemplateBand& band = t_.plan.band;
    if (k == band.count - 1) {
      const BandTriangle& last = band.triangles[k];
      return (back_ ? last.back : last.front) == t_.tabCovers(0);
    }
    return back_;
  }

  struct LetterSpot {
    PagePoint at;  // the middle of the letter
    platform::TextStyle style;
  };

  LetterSpot letterSpot(const PlacedPiece& placed, int k, int edge) const {
    const double side = t_.options.sideMm;
    const platform::TextStyle style{std::clamp(tabLetterEm * side, 2.0, 9.0), letterColor, true,
                                    platform::TextAnchor::Middle};
    const double capHeight = style.sizeMm * digitHeightEm;
    const double fromEdge = std::max(0.06 * side, capHeight / 2 + 0.3);
    const StripPoint a = edgeStart(t_.layout, k, edge);
    const StripPoint b = edgeEnd(t_.layout, k, edge);
    const StripPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const StripPoint centre = t_.layout.centre[k];
    // The centre lies half a unit from each edge.
    const double share = fromEdge / t_.mmPerUnit / 0.5;
    const StripPoint spot{middle.x + (centre.x - middle.x) * share,
                          middle.y + (centre.y - middle.y) * share};
    return {at(placed, spot), style};
  }

  double letterReach(const PlacedPiece& placed, int k, int edge, const std::string& letter) const {
    const LetterSpot spot = letterSpot(placed, k, edge);
    PagePoint corners[3];
    for (int i = 0; i < 3; ++i) corners[i] = at(placed, t_.layout.corner[k][i]);
    return reachFromEdge(corners, edge, spot.at, textBox(letter, spot.style.sizeMm)).farthest +
           numberClearanceMm;
  }

  // A letter inside triangle k by one of its edges.
  void edgeLetter(const PlacedPiece& placed, int k, int edge, const std::string& letter) {
    const LetterSpot spot = letterSpot(placed, k, edge);
    surface_.text({spot.at.x, spot.at.y + spot.style.sizeMm * digitHeightEm / 2}, letter,
                  spot.style);
  }

  void drawFooter() {
    char text[200];
    std::snprintf(text, sizeof text, "Sheet %d of %d, %s  -  Hexaflexagon %s", sheet_ + 1,
                  t_.sheets, sideName(), t_.map.identity.c_str());
    // Its baseline high enough for the descenders to stay clear of the
    // band printers leave blank.
    surface_.text({t_.paper().widthMm / 2, t_.paper().heightMm - printerEdgeMm - 0.3 * footerMm},
                  text, {footerMm, footerColor, false, platform::TextAnchor::Middle});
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

// The free room on a page above its pieces and below them. On a back the
// pieces lie as high as on their front, so the first back has the room the
// recipe takes on its front.
PictureArea roomAbovePieces(const FoldingTemplate& t, int sheet, bool back) {
  const double top = pageMarginMm;
  double bottom = t.paper().heightMm - pageMarginMm;
  bool pieces = false;
  for (const PlacedPiece& placed : t.pieces) {
    if (placed.sheet != sheet) continue;
    pieces = true;
    bottom = std::min(bottom, placed.top - t.pieceGapMm());
  }
  // A sheet without pieces has all its room below them.
  if (!pieces) bottom = top;
  return {pageIndex(sheet, back), pageMarginMm, top, t.paper().widthMm - 2 * pageMarginMm,
          std::max(0.0, bottom - top)};
}

PictureArea roomBelowPieces(const FoldingTemplate& t, int sheet, bool back) {
  double top = pageMarginMm + (sheet == 0 && !back ? t.recipeHeightMm : 0);
  for (const PlacedPiece& placed : t.pieces) {
    if (placed.sheet == sheet)
      top = std::max(top, placed.top + placed.box.height() * t.mmPerUnit + t.pieceGapMm());
  }
  const double bottom = t.paper().heightMm - pageMarginMm;
  return {pageIndex(sheet, back), pageMarginMm, top, t.paper().widthMm - 2 * pageMarginMm,
          std::max(0.0, bottom - top)};
}

// The drawings go first where the recipe is read, then on the backs.
std::vector<PictureArea> pictureAreas(const FoldingTemplate& t) {
  std::vector<PictureArea> areas{roomBelowPieces(t, 0, false)};
  for (int sheet = 0; sheet < t.sheets; ++sheet) {
    areas.push_back(roomAbovePieces(t, sheet, true));
    areas.push_back(roomBelowPieces(t, sheet, true));
  }
  return areas;
}

}  // namespace

StepDrawings stepDrawingsOf(const FoldingTemplate& t) {
  StepDrawings drawings;
  drawings.pictures = stepPictures(t.plan, firstFoldingStep(static_cast<int>(t.pieces.size())));
  drawings.placed = placeStepPictures(drawings.pictures, pictureAreas(t));
  return drawings;
}

void drawTemplate(const FoldingTemplate& t, PageSurface& surface) {
  const StepDrawings drawings = stepDrawingsOf(t);
  for (int sheet = 0; sheet < t.sheets; ++sheet) {
    for (const bool back : {false, true}) {
      surface.newPage();
      SideDrawer drawer(t, surface, sheet, back);
      drawer.draw();
      drawer.drawPictures(drawings.pictures, drawings.placed);
    }
  }
}
