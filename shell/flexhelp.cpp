/*
 * Builds the Flexagon window's section of the help as data: a title, an introduction and entries
 * of a mark or key, its meaning and, for the marks that can be pictured, a function drawing a
 * sample. These functions share one triangle helper and capture nothing, so they can run long
 * after the section was returned. Coordinates are in units of s pixels, which lets one sample
 * serve several sizes.
 */
#include "shell/flexhelp.h"

#include "templates/facepalette.h"

namespace {

using platform::Canvas;

// One triangle of the hexagon in a face's colour, as the window draws it.
void triangle(Canvas& c, int s, int face) {
  c.pen = {platform::clBlack, s, platform::PenMode::Copy};
  c.brush.color = faceColor(face);
  const platform::Point corners[] = {{20 * s, 24 * s}, {44 * s, 24 * s}, {32 * s, 4 * s}};
  c.polygon(corners);
}

}  // namespace

platform::HelpSection flexagonHelpSection() {
  return {"Flexagon window",
          "\"Flex...\" on the menu (Ctrl+E) flexes a map on screen: the one shown alone, the one "
          "under the right click, or any map typed as Find map takes it (a code of order 20 or "
          "21 too). It starts where the folding template's recipe ends, so a paper model and "
          "the window can be flexed side by side.",
          {
              {"Coloured triangles",
               "the faces on top, in the colours of the folding templates, with their numbers; "
               "the small hexagon beside it is the side below, seen from below",
               [](Canvas& c, int s) { triangle(c, s, 1); }},
              {"Red dot", "the pinch corner, where P and P' flex; a red ring where they cannot",
               [](Canvas& c, int s) {
                 triangle(c, s, 2);
                 c.pen = {platform::clRed, 1, platform::PenMode::Copy};
                 c.brush.color = platform::clRed;
                 // The box from 29 to 36 and 0 to 7 puts the dot over the triangle's top corner at
                 // (32, 4).
                 c.ellipse(29 * s, 0, 36 * s, 7 * s);
               }},
              {"Grey bar", "a corner where the flexagon does not open",
               [](Canvas& c, int s) {
                 triangle(c, s, 3);
                 c.pen = {0x808080, 3 * s, platform::PenMode::Copy};
                 // The bar is 12 units long, centred on the top corner's x of 32 and drawn over
                 // its tip.
                 c.moveTo(26 * s, 2 * s);
                 c.lineTo(38 * s, 2 * s);
               }},
              {"Red step on the map", "where the state that shows lies on the map's walk", {}},
              {"P, P' (Shift+P or ')", "pinch flex at the pinch corner, and its inverse", {}},
              {"> or ., < or ,", "move the pinch corner on by one corner, or back", {}},
              {"^", "turn the flexagon over about the line to the pinch corner", {}},
              {"Ctrl+Z, Ctrl+Shift+Z", "undo and redo a flex; Reset goes back to the start", {}},
              {"T, Step, Play", "the Tuckerman traverse flex by flex, or played", {}},
              {"Ctrl+C", "copy the Tuckerman traverse from here as text", {}},
              {"Click on a state's row", "flex there by a shortest sequence, which is shown", {}},
              {"Ctrl+S", "save the drawing as PNG, SVG or PDF", {}},
          }};
}
