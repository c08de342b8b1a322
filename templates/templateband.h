#pragma once
#include <cstdint>

#include "strips/stripfaces.h"
#include "strips/stripgeometry.h"

// One triangle of the band as a template prints it.
struct BandTriangle {
  int index;           // its place in the complete strip, 0 to 3n-1
  bool turnedOver;     // printed with the complete strip's lower face in front
  std::uint8_t turn;   // the strip value as printed: 1 turns clockwise, 0 counter-clockwise
  std::uint8_t front;  // the face printed on the front
  std::uint8_t back;   // the face printed on the back
};

// The complete strip cut open at one joint and laid flat from there. The
// complete strip is a closed band; read from another start it is the same
// band. An odd band closes with a twist: after its last triangle the first
// one comes back turned over, as the middle third of an odd complete strip
// is the first third turned over. So the triangles that come round past the
// end are printed turned over.
struct TemplateBand {
  int order = 0;
  int count = 0;  // 3n
  int cut = 0;    // the complete strip's index of the first printed triangle
  // The first triangle continues the last one turned over.
  bool twisted = false;
  BandTriangle triangles[maxStripTriangles];
};

// The band of the complete strip `complete` (3n triangles, as completeStrip
// makes them) of order n, cut open before triangle `cut`.
TemplateBand cutBand(const StripFaces& complete, int n, int cut);
