#pragma once
#include <vector>

#include "strips/stripfaces.h"
#include "templates/foldingsimulation.h"
#include "templates/templateband.h"

// How a template's band folds into its flexagon, found by folding it in
// simulation: where the band is cut open, which faces fold away in which
// order, and the hexagon the last nine piles make.
//
// Each face from 4 up was made by splitting one triangle of a smaller strip
// in two, on each third of the band; folding the two halves together, the
// face between them, undoes it. So folding the faces away from the highest
// down leaves the order-3 band. That holds wherever the band is cut as long
// as no pair lies across the cut, which can happen once the strip is
// normalised; the cut is moved until none does. Of the cuts that fold, the
// one where the band's ends meet with nothing between them is chosen, so
// that the closing tab is glued onto a face that can be reached.
struct FoldingPlan {
  bool found = false;
  TemplateBand band;
  // The faces in the order they fold away (from n down to 4 when the
  // highest-first rule holds), and every fold of a pair.
  std::vector<int> faceOrder;
  std::vector<FoldStep> steps;
  bool highestFirst = false;
  Hexagon hexagon;
};

// Plans the folding of the complete strip `complete` (3n triangles) of
// order n. It prefers the band as drawn (cut before triangle 0), then the
// highest-first rule at any cut, then any order of faces that works.
FoldingPlan planFolding(const StripFaces& complete, int n);
