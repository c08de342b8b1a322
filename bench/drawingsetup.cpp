#include "drawingsetup.h"

#include "benchsetup.h"

ViewState prepareView(View view) {
  static bool generated = false;
  if (!generated) {
    generateTo(12, true);
    generated = true;
  }
  ViewOptions options;
  options.nodes = true;
  if (view == View::strips) {
    options.show = showStrips;
    options.completeStrips = true;
    options.centreLines = true;
    options.lines = true;
  }
  return layOutView(benchCatalogue(), 12, 1, 400, options, canvasWidth, canvasHeight);
}
