#pragma once
#include <string>
#include <vector>

#include "platform/pagesurface.h"
#include "templates/foldingplan.h"

// One fold of a step, as its drawing shows it: the piles at `joint` and
// `joint + 1` of the drawing fold together, the second over onto the first
// or under it.
struct PictureFold {
  int joint;
  bool over;
};

// A folding step as a small drawing: the piles as they lie before it, fronts
// up, left to right, each showing its top face; the pairs it folds, and which
// way. `face` is the number folded away; the last step, which brings the
// band's ends together, `closes` the band with tab A.
struct StepPicture {
  std::vector<Pile> piles;
  int face = 0;
  std::vector<PictureFold> folds;
  bool closes = false;
  std::string caption;
};

// A drawing for every folding step of the plan: one for each face folded
// away, in order, and one for folding the nine piles into the hexagon. The
// captions number them from `firstStep`. None when the plan found no folding.
std::vector<StepPicture> stepPictures(const FoldingPlan& plan, int firstStep);

// The size a drawing takes with triangles of side `sideMm`, caption included.
double stepPictureWidth(const StepPicture& picture, double sideMm);
double stepPictureHeight(double sideMm);
// The side that lets a drawing fit `widthMm`, within the sizes that read well;
// 0 when even the smallest does not fit.
double stepPictureSide(const StepPicture& picture, double widthMm);

// Draws the picture with the top-left corner of its box at `at`.
void drawStepPicture(const StepPicture& picture, platform::PageSurface& surface,
                     platform::PagePoint at, double sideMm);

// A free area of a page that drawings may go in.
struct PictureArea {
  int page;
  double left, top, width, height;
};

// Where a drawing goes: on which page, at which corner, at which side, and
// the box it takes there.
struct PlacedPicture {
  int picture;
  int page;
  platform::PagePoint at;
  double sideMm;
  double widthMm, heightMm;
};

// Lays the drawings out in order, in rows, through the areas in turn; as
// many as fit, stopping at the first that does not, so that the steps that
// show are the first ones.
std::vector<PlacedPicture> placeStepPictures(const std::vector<StepPicture>& pictures,
                                             const std::vector<PictureArea>& areas);
