#pragma once
#include "platform/font.h"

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
