#pragma once
#include "catalogue/catalogue.h"
#include "catalogue/namedmap.h"
#include "platform/canvas.h"
#include "strips/drawingreport.h"

// How a map is drawn: the map options of the Parameters window.
struct MapStyle {
  bool nodes = true;         // white circles where the walk turns back
  bool faceNumbers = false;  // arrowheads and face labels
  platform::Font faceFont;   // the face numbers' font
};

// Draws the map at catalogue index `index` as its closed lattice walk in the
// cell left..right, top..bottom (nothing without a canvas): black lines,
// light blue where the walk passes a segment again, node circles, a red
// start marker and, with face numbers, the face labels. With `named` (the
// map is shown alone) the caption names the map and its code; a grid of
// many maps spares making a caption per cell.
DrawingReport drawMap(platform::Canvas* canvas, const Catalogue& catalogue, int index,
                      const MapStyle& style, int left, int right, int top, int bottom,
                      bool named = true);

// The same for a map named by its code and order, catalogued or not; the
// caption is mapCaption's.
DrawingReport drawMap(platform::Canvas* canvas, const NamedMap& map, const MapStyle& style,
                      int left, int right, int top, int bottom, bool named = true);
