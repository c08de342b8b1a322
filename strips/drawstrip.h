#pragma once
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/namedmap.h"
#include "platform/canvas.h"
#include "strips/drawingreport.h"
#include "strips/stripstyle.h"

// Draws the map at catalogue index `index` as its folding strip in the cell
// left..right, top..bottom (nothing without a canvas). With `named` (the map
// is shown alone) its caption is the map's identity and the strip's digits.
// A code whose strip cannot be built draws nothing and says "Face pair not
// found!".
DrawingReport drawStrip(platform::Canvas* canvas, const Catalogue& catalogue, int index,
                        const StripStyle& style, int left, int right, int top, int bottom,
                        bool named = true);

// The same for a map named by its code and order, catalogued or not; the
// caption is the map's identity (its order too when nothing else names it)
// and the strip's digits.
DrawingReport drawStrip(platform::Canvas* canvas, const NamedMap& map, const StripStyle& style,
                        int left, int right, int top, int bottom, bool named = true);

// The strip list of the map at catalogue index `index`: a header with its
// identity and code, then the lines TT, Faces, Strip, Upper faces and Lower
// faces; or "Face pair not found!".
std::vector<std::string> listStrip(const Catalogue& catalogue, int index, bool normalise);
