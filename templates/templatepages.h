#pragma once
#include "platform/pagesurface.h"
#include "templates/foldingtemplate.h"
#include "templates/stepdrawing.h"

// Draws a template's pages: for each sheet its front, then its back. Fronts
// show each triangle's front face, backs mirror the fronts (a sheet turned
// over its long edge) and show the back faces at the same triangles. Every
// triangle is tinted with its face's colour; cut lines are solid, fold lines
// dashed; marks in the corners line up a front with its back. The recipe
// heads the first front.
void drawTemplate(const FoldingTemplate& t, platform::PageSurface& surface);

// The drawings of the folding steps and where they go: in the free room at
// the foot of the first front, then of the backs, as many as fit. Pages are
// counted as drawTemplate makes them.
struct StepDrawings {
  std::vector<StepPicture> pictures;
  std::vector<PlacedPicture> placed;
};
StepDrawings stepDrawingsOf(const FoldingTemplate& t);
