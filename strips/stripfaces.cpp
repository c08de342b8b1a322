#include "strips/stripfaces.h"

#include "catalogue/catalogue.h"

void startStripFaces(StripFaces& s) {
  startFaceSequence(s.walk);
  static constexpr std::uint8_t strip[] = {1, 0, 1};
  static constexpr std::uint8_t upper[] = {1, 2, 2};
  static constexpr std::uint8_t lower[] = {3, 3, 1};
  for (int i = 0; i < 3; ++i) {
    s.strip[i] = strip[i];
    s.upperFaces[i] = upper[i];
    s.lowerFaces[i] = lower[i];
  }
}

namespace {

// The lowest triangle that carries faces a and b, one on each side; -1 if none.
int findFacePair(const StripFaces& s, int count, int a, int b) {
  for (int i = 0; i < count; ++i) {
    if ((s.upperFaces[i] == a && s.lowerFaces[i] == b) ||
        (s.upperFaces[i] == b && s.lowerFaces[i] == a)) {
      return i;
    }
  }
  return -1;
}

// Triangle i becomes two triangles carrying the new face v. Everything after
// it moves up one place and is turned over, since the fold that the new face
// brings reverses the side the rest of the strip shows.
void splitTriangle(StripFaces& s, int count, int i, int v) {
  for (int m = count - 1; m > i; --m) {
    s.strip[m + 1] = static_cast<std::uint8_t>(1 - s.strip[m]);
    s.upperFaces[m + 1] = s.lowerFaces[m];
    s.lowerFaces[m + 1] = s.upperFaces[m];
  }
  const std::uint8_t u = s.upperFaces[i];
  const std::uint8_t l = s.lowerFaces[i];
  const std::uint8_t face = static_cast<std::uint8_t>(v);
  if (s.strip[i] == 1) {
    s.strip[i] = 0;
    s.upperFaces[i] = face;
    s.lowerFaces[i] = l;
    s.strip[i + 1] = 1;
    s.upperFaces[i + 1] = face;
    s.lowerFaces[i + 1] = u;
  } else {
    s.strip[i] = 1;
    s.upperFaces[i] = u;
    s.lowerFaces[i] = face;
    s.strip[i + 1] = 0;
    s.upperFaces[i + 1] = l;
    s.lowerFaces[i + 1] = face;
  }
}

}  // namespace

bool buildStripFaces(MapCode code, int n, StripFaces& s) {
  if (n < firstOrder || n > maxOrder) return false;
  startStripFaces(s);
  const int top = 3 * n - 7;
  for (int k = top; k >= 0; --k) {
    const int p = top - k;
    if (((code >> k) & 1) == 0) continue;
    // Past the walk built so far the mark is not yet defined: such a code is no map.
    if (p > s.walk.last) return false;
    if (s.walk.tt[p] == 1) continue;  // the crossing out of a face attached earlier
    if (!canAttach(s.walk, p) || s.walk.faceCount + 1 >= StripFaces::capacity) return false;
    const int count = s.walk.faceCount;
    const Attachment a = attachFace(s.walk, p);
    const int i = findFacePair(s, count, a.face, a.previousFace);
    if (i < 0) return false;
    splitTriangle(s, count, i, a.newFace);
  }
  return s.walk.faceCount == n;
}
