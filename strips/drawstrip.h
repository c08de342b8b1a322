#pragma once
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/canvas.h"
#include "strips/drawingreport.h"

// How a strip is drawn: the strip options of the Parameters window.
struct StripStyle {
  bool normalise = false;    // each strip in its normal form
  bool complete = false;     // the whole strip rather than one third
  bool back = false;         // seen from the back
  bool faceNumbers = false;  // the faces written on the triangles
  bool backNumbers = true;   // and small beneath them, the faces on the other side
  bool lines = true;         // the triangles' edges and the start marker
  bool centreLines = false;  // the line through the triangles' centres
  bool thin = false;         // lines 1 pixel wide instead of 3
  platform::Font faceFont;   // the face numbers' font
};

// Draws the map at catalogue index `index` as its folding strip in the cell
// left..right, top..bottom (nothing without a canvas). Its caption is the
// map's identity and the strip's digits; a code whose strip cannot be built
// draws nothing and says "Face pair not found!".
DrawingReport drawStrip(platform::Canvas* canvas, const Catalogue& catalogue, int index,
                        const StripStyle& style, int left, int right, int top, int bottom);

// The strip list of the map at catalogue index `index`: a header with its
// identity and code, then the lines TT, Faces, Strip, Upper faces and Lower
// faces; or "Face pair not found!".
std::vector<std::string> listStrip(const Catalogue& catalogue, int index, bool normalise);
