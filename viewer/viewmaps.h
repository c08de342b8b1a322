#pragma once
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/namedmap.h"
#include "platform/canvas.h"
#include "strips/drawingreport.h"
#include "viewer/viewstate.h"

// What the viewer says instead of showing maps before Generate has run.
extern const char* const pressGenerate;
// ... and for an order the catalogue holds no maps of.
std::string orderNotGenerated(int order);

// The caption of a grid of several maps: "Order 10: #1 - #25".
std::string gridCaption(const ViewState& view);

// Clears the paint box and draws the view's maps in their cells, as maps or
// as strips (nothing but the caption without a canvas). The caption is the
// grid's, or with one map that map's own.
DrawingReport drawView(platform::Canvas* canvas, const Catalogue& catalogue, const ViewState& view);

// One map drawn alone on a paint box of width x height, as View draws a
// map shown alone, whether the catalogue holds it or not: as a map or a
// strip as the options say (not as strip lists), captioned with its name.
DrawingReport drawMapAlone(platform::Canvas* canvas, const NamedMap& map,
                           const ViewOptions& options, int width, int height);

// The strip lists of the view's maps, with the grid's caption; the paint box
// is left as it is.
DrawingReport listView(const Catalogue& catalogue, const ViewState& view);
