#pragma once
#include <string>
#include <vector>

#include "templates/foldingplan.h"
#include "templates/templateoptions.h"

// Text sizes of the recipe, in millimetres.
constexpr double recipeTitleMm = 4.5;
constexpr double recipeTextMm = 3.2;
// Where a step's text starts after its number.
constexpr double recipeStepIndentMm = 6;
// The scale bar that tells whether the pages were printed at their true size.
constexpr double scaleBarMm = 50;

// One line of the folding recipe as printed.
struct RecipeLine {
  enum Kind { Title, Text, ScaleBar } kind;
  std::string text;
  std::string label;    // a step's number, before its first line
  double indentMm = 0;  // where the text starts
};

// What the recipe tells of a template: its map, side and paper, the strip's
// digits, the folding plan, and the face that tab A closes the band on.
struct RecipeSubject {
  const TemplateMap& map;
  const TemplateOptions& options;
  const std::string& stripDigits;
  const FoldingPlan& plan;
  int closingFace;
};

// The recipe printed at the top of the first page: the map, how to print,
// cut and join the pieces, and the folding steps the plan found, wrapped to
// the printable width.
std::vector<RecipeLine> foldingRecipe(const RecipeSubject& t, int pieceCount);

// The number of the recipe's first folding step: after printing, cutting
// and, with more than one piece, joining.
int firstFoldingStep(int pieceCount);

// The room a line takes from the top of its line to the next one.
double recipeLineHeight(const RecipeLine& line);
// The room the whole recipe takes, with the space below it.
double recipeHeight(const std::vector<RecipeLine>& lines);
