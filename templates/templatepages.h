#pragma once
#include "platform/pagesurface.h"
#include "templates/foldingtemplate.h"

// Draws a template's pages: for each sheet its front, then its back. Fronts
// show each triangle's front face, backs mirror the fronts (a sheet turned
// over its long edge) and show the back faces at the same triangles. Every
// triangle is tinted with its face's colour; cut lines are solid, fold lines
// dashed; marks in the corners line up a front with its back. The recipe
// heads the first front.
void drawTemplate(const FoldingTemplate& t, platform::PageSurface& surface);
