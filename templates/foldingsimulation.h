#pragma once
#include <cstdint>
#include <vector>

#include "templates/templateband.h"

// A pile of triangles folded flat: the faces that show on top and underneath,
// and which way the band turns at it (as a strip value: 1 clockwise).
struct Pile {
  std::uint8_t turn;
  std::uint8_t top;
  std::uint8_t bottom;
  bool operator==(const Pile&) const = default;
};

// The band folded so far: piles in a row from the cut on, lying flat. The
// first pile stays where it lies; a fold turns everything after it over.
struct PileBand {
  int count = 0;
  // The first pile continues the last one turned over.
  bool twisted = false;
  Pile piles[maxStripTriangles];
  // Where each printed triangle lies: in which pile, how many triangles of
  // that pile lie above it, and whether it lies turned over from how it was
  // printed.
  int triangles = 0;
  std::uint8_t pileOf[maxStripTriangles];
  std::uint8_t depth[maxStripTriangles];
  bool turned[maxStripTriangles];
  std::uint8_t height[maxStripTriangles];  // of each pile
};

// Every triangle of the printed band as a pile of one, front on top.
PileBand pilesOf(const TemplateBand& band);

Pile turnedOver(Pile pile);

// The face that touches when piles p and p+1 fold onto each other, or 0 when
// they cannot. The band must go on from the new pile as a strip, so the two
// must turn opposite ways; and the faces that meet must carry one number.
int touchingFace(const PileBand& band, int p);

// Folds pile p+1 onto pile p where `face` touches (touchingFace gave it).
// The new pile shows the two faces that did not touch, and the band leaves it
// by the edge it did not leave p by.
void foldPiles(PileBand& band, int p, int face);

// Reads the band from its second pile on: the first comes round to the end,
// turned over when the band is twisted. Brings the closing joint inside.
void moveFirstToEnd(PileBand& band);

// True when some pile shows the face on top or underneath.
bool showsFace(const PileBand& band, int face);

// One fold: the piles at `position` and after it, where `face` touched.
// `over` when their tops touched, so the second pile came over onto the
// first; otherwise it went under it.
struct FoldStep {
  int face;
  int position;
  bool over = false;
};

// Folds every pair of neighbouring piles whose touching faces carry `face`,
// from the left; true when the face no longer shows anywhere.
bool foldAway(PileBand& band, int face, std::vector<FoldStep>& steps);

// True when the band is the complete strip of order 3 (faces 1, 2, 3) read
// from some start, in either direction, from either side, or the mirror
// image of one of these readings. A normalised strip may be a mirror
// reading of the strip as built (its strip values read backwards), and its
// flexagon the mirror image of the flexagon as built.
bool isOrder3Band(const PileBand& band);

// The three-faced hexagon that the order-3 band folds into: the pairs that
// meet at the closing joint's face fold away (every third joint, the closing
// one among them) and six piles lie round one vertex showing one face on top
// and another underneath.
struct Hexagon {
  int hidden = 0;  // folded inside, where the tab closes the band
  int top = 0;
  int bottom = 0;
  // The face of the band's last triangle that faces the first pile as the
  // band closes: the closing tab, a hinge, is glued there.
  int tabFace = 0;
  // The triangles that lie between the band's ends as it closes: over the
  // first triangle in its pile, and over the last in its. The tab on the
  // first reaches the last directly only when both are 0.
  int layersOverFirst = 0;
  int layersOverLast = 0;
  int layersBetween() const { return layersOverFirst + layersOverLast; }
};

// Folds an order-3 band, made by folding the printed band `printed`, into
// its hexagon; false when the piles do not close into a flat hexagon with
// one face on each side.
bool foldIntoHexagon(PileBand band, const TemplateBand& printed, Hexagon& hexagon);
