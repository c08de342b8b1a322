#pragma once
#include <cstdint>

#include "catalogue/mapcode.h"

// The face sequence of a map's walk: one mark and one face number per walk
// position. Maps (face labels) and strips grow it by the same rule while they
// read a code from its highest bit down.
struct FaceSequence {
  // The longest walk and the three entries of one attachment more, so that a
  // code that is no walk is stopped by canAttach before it writes past the end.
  static constexpr int capacity = maxCodeBits + 3;

  std::uint8_t tt[capacity];     // 1: a crossing into or out of an attached face
  std::uint8_t faces[capacity];  // the face reached at each position
  int last;                      // index of the last entry built so far
  int faceCount;                 // faces placed so far
};

// The order-3 walk: faces 3, 1, 2, all positions open.
void startFaceSequence(FaceSequence& seq);

// What one attachment did: the new face, and the two faces of the walk
// position it was attached at (previous, then the one at the position).
struct Attachment {
  int newFace;
  int previousFace;
  int face;
};

// True when a new face can be attached at position p: the position lies in
// the walk built so far and three more entries fit.
bool canAttach(const FaceSequence& seq, int p);

// Attaches face faceCount+1 at position p: the walk that read ..., f0, f1, x,
// ... reads ..., f0, f1, v, f0, f1, x, ... with marks 1, 0, 0, 1 from p on.
// Call only when canAttach holds.
Attachment attachFace(FaceSequence& seq, int p);
