/*
 * Generates the maps a view needs and lays it out with nodes on.
 */
#include "drawingsetup.h"

#include "benchsetup.h"

ViewState prepareView(View view, int order) {
  static int generated = 0;
  // A lower order reuses the earlier run: after 14, asking for 12 generates nothing.
  if (generated < order) {
    generateTo(order, true);
    generated = order;
  }
  ViewOptions options;
  options.nodes = true;
  if (view == View::strips) {
    options.show = showStrips;
    options.completeStrips = true;
    options.centreLines = true;
    options.lines = true;
  }
  return layOutView(benchCatalogue(), order, 1, 400, options, canvasWidth, canvasHeight);
}
