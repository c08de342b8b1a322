#pragma once
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/namedmap.h"
#include "platform/canvas.h"
#include "strips/stripfaces.h"
#include "strips/stripstyle.h"

// The caption of the order-n map at catalogue index `index` shown alone as
// its strip: its identity and the one-third strip's digits.
std::string stripCaption(const Catalogue& catalogue, int index, int n, const StripFaces& s);

// The same for a map catalogued or not, named by mapName.
std::string stripCaption(const NamedMap& map, const StripFaces& s);

// Draws the one-third strip of n triangles into the cell left..right,
// top..bottom as the style asks: complete strip, back side, centre lines,
// edges and face numbers. Extends the arrays of `s` to the complete strip
// when that is shown.
void paintStrip(platform::Canvas& canvas, int n, StripFaces& s, const StripStyle& style, int left,
                int right, int top, int bottom);
