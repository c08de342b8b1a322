/*
 * Unrolls the closed strip from the chosen joint into print order, copying faces and turns.
 */
#include "templates/templateband.h"

TemplateBand cutBand(const StripFaces& complete, int n, int cut) {
  TemplateBand band;
  band.order = n;
  band.count = 3 * n;
  band.cut = cut;
  band.twisted = n % 2 == 1;
  for (int k = 0; k < band.count; ++k) {
    const int index = (cut + k) % band.count;
    // With n = 3 and cut = 7, k = 2 wraps to index 0, so that triangle prints with faces swapped
    // and turn flipped.
    const bool turned = band.twisted && cut + k >= band.count;
    BandTriangle& t = band.triangles[k];
    t.index = index;
    t.turnedOver = turned;
    t.turn = static_cast<std::uint8_t>(turned ? 1 - complete.strip[index] : complete.strip[index]);
    t.front = turned ? complete.lowerFaces[index] : complete.upperFaces[index];
    t.back = turned ? complete.upperFaces[index] : complete.lowerFaces[index];
  }
  return band;
}
