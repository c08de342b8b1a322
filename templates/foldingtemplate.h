#pragma once
#include <string>
#include <vector>

#include "catalogue/mapcode.h"
#include "platform/pagesurface.h"
#include "platform/paper.h"
#include "templates/bandlayout.h"
#include "templates/foldingplan.h"
#include "templates/foldingrecipe.h"
#include "templates/templateoptions.h"
#include "templates/templatepieces.h"

// A piece where it lies: on which sheet, turned by which piece angle, and
// where the corner of its box lies on the page.
struct PlacedPiece {
  TemplatePiece piece;
  int number = 0;  // its letter's number
  int sheet = 0;
  int angle = 0;
  double left = 0;  // the box's top-left corner on the page, in millimetres
  double top = 0;
  Extent box{};  // the box round it at its angle, in strip units
};

// A folding template: the strip cut into pieces and laid out on sheets
// printed on both sides, with its folding recipe.
struct FoldingTemplate {
  TemplateMap map;
  TemplateOptions options;
  std::string stripDigits;  // the one-third strip's values, as the caption shows them
  FoldingPlan plan;         // holds the band as printed
  BandLayout layout;
  double mmPerUnit = 0;
  double tabDepth = 0;  // in strip units
  std::vector<PlacedPiece> pieces;
  std::vector<RecipeLine> recipe;
  double recipeHeightMm = 0;
  int sheets = 0;

  const platform::PaperSize& paper() const { return options.paperSize(); }
  // The room between pieces: for the scissors, and for the colours that
  // bleed past both pieces' cut lines.
  double pieceGapMm() const;
  // Where a point of a piece lies on the front of its sheet.
  platform::PagePoint onFront(const PlacedPiece& placed, StripPoint p) const;
  // The same place seen on the back, which mirrors the front left to right:
  // a sheet turned over its long edge.
  platform::PagePoint onBack(const PlacedPiece& placed, StripPoint p) const;
  // The face that the tab of the piece starting at band position `first` is
  // glued onto, on the triangle before it; and whether the tab's front is the
  // glued side (its other side then shows where it covers that face).
  int tabCovers(int first) const;
  bool tabGluedByFront(int first) const;
};

// Builds the template; false in `plan.found` when no folding was found.
FoldingTemplate makeFoldingTemplate(const TemplateMap& map, const TemplateOptions& options);

// How deep the glue tabs of a template of this side are, in millimetres:
// deep enough to glue, and clear of the face number of the triangle a tab
// goes under.
double tabDepthMm(double sideMm);
