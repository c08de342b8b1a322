#pragma once
#include <string>
#include <vector>

#include "templates/bandlayout.h"

// A piece of a template: a run of consecutive triangles of the band that
// lies flat without overlapping itself and fits on the printable area, with
// a glue tab on its first triangle's entry edge. The tab of piece K joins it
// to the end of the piece before it (the last piece, for the first one: that
// is the band's closing joint); the letter of piece K marks both edges.
struct TemplatePiece {
  int first = 0;  // band positions, inclusive
  int last = 0;
  // The tab's corners: the entry edge's left end, the tab's two outer
  // corners, the entry edge's right end.
  StripPoint tab[4];
};

// The sizes pieces are cut to.
struct PieceLimits {
  double mmPerUnit = 0;  // millimetres per strip unit: the side divided by the square root of 3
  double tabDepth = 0;   // in strip units
  double widthMm = 0;    // of the printable area
  double heightMm = 0;
};

// The directions a piece may lie in on a page: every 15 degrees, so that the
// lattice's own directions (every 30) are among them. Turning by half a turn
// more gives the same size, so these are all there are to try.
constexpr int pieceAngleCount = 12;
double pieceAngle(int i);  // in radians, counter-clockwise; also for the turns past half a turn

// The box round a piece turned by one of the piece angles, in strip units.
struct Extent {
  double minX, maxX, minY, maxY;
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};

// The boxes round a set of points at every piece angle, grown point by point.
class PieceExtents {
 public:
  PieceExtents();
  void add(StripPoint p);
  // The box at a piece angle, or at one turned half a turn further
  // (pieceAngleCount and on).
  Extent at(int turn) const;
  // True when at some angle the box, scaled to millimetres, fits width by height.
  bool fits(double scale, double width, double height) const;

 private:
  Extent extents_[pieceAngleCount];
};

// The extents of a piece: its triangles and its tab.
PieceExtents extentsOf(const TemplatePiece& piece, const BandLayout& layout);

// Cuts the band into pieces that lie flat (no triangle on another of the
// piece or on its tab's place) and fit the printable area at some angle:
// no piece of one triangle where the band can go on, then as few pieces as
// can be, then the shortest of them as long as can be.
// No piece is longer than `maxLength` triangles.
std::vector<TemplatePiece> cutIntoPieces(const BandLayout& layout, const PieceLimits& limits,
                                         int maxLength = maxStripTriangles);

// The tab before the triangle at band position k.
void makeTab(const BandLayout& layout, int k, double depth, StripPoint tab[4]);

// A piece's letter by its number from 0: A to Z, then AA, AB and so on.
std::string pieceLetter(int number);
