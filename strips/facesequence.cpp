/*
 * Grows a map's walk one face at a time, each attachment putting three entries into the fixed
 * arrays and raising last by 3 and faceCount by 1.
 */
#include "strips/facesequence.h"

void startFaceSequence(FaceSequence& seq) {
  seq.tt[0] = seq.tt[1] = seq.tt[2] = 0;
  seq.faces[0] = 3;
  seq.faces[1] = 1;
  seq.faces[2] = 2;
  seq.last = 2;
  seq.faceCount = 3;
}

bool canAttach(const FaceSequence& seq, int p) {
  return p >= 0 && p <= seq.last && seq.last + 3 < FaceSequence::capacity;
}

Attachment attachFace(FaceSequence& seq, int p) {
  const int f1 = seq.faces[p];
  // At position 0 the walk is closed: the previous face is the last entry.
  const int f0 = p == 0 ? seq.faces[seq.last] : seq.faces[p - 1];
  const int v = seq.faceCount + 1;
  // Moves from the end down so no entry is overwritten before it is copied. Attaching at 0 to 3,
  // 1, 2 gives 3, 4, 2, 3, 1, 2.
  for (int m = seq.last + 3; m >= p + 3; --m) {
    seq.tt[m] = seq.tt[m - 3];
    seq.faces[m] = seq.faces[m - 3];
  }
  seq.tt[p] = 1;
  seq.tt[p + 1] = 0;
  seq.tt[p + 2] = 0;
  seq.tt[p + 3] = 1;
  seq.faces[p + 1] = static_cast<std::uint8_t>(v);
  seq.faces[p + 2] = static_cast<std::uint8_t>(f0);
  seq.faces[p + 3] = static_cast<std::uint8_t>(f1);
  seq.last += 3;
  seq.faceCount += 1;
  return {v, f0, f1};
}
