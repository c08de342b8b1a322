#pragma once
#include <vector>

#include "templates/foldingtemplate.h"

// Text sizes of the recipe, in millimetres.
constexpr double recipeTitleMm = 4.5;
constexpr double recipeTextMm = 3.2;
// Where a step's text starts after its number.
constexpr double recipeStepIndentMm = 6;
// The scale bar that tells whether the pages were printed at their true size.
constexpr double scaleBarMm = 50;

// The recipe printed at the top of the first page: the map, how to print,
// cut and join the pieces, and the folding steps the plan found, wrapped to
// the printable width.
std::vector<RecipeLine> foldingRecipe(const FoldingTemplate& t, int pieceCount);

// The room a line takes from the top of its line to the next one.
double recipeLineHeight(const RecipeLine& line);
// The room the whole recipe takes, with the space below it.
double recipeHeight(const std::vector<RecipeLine>& lines);
