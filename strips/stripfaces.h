#pragma once
#include <cstdint>

#include "catalogue/mapcode.h"
#include "strips/facesequence.h"

// The complete strip has three thirds of at most maxOrder triangles.
constexpr int maxStripTriangles = 3 * maxOrder;

// The face numbering of a map's folding strip. The walk (tt and faces) grows
// as the code is read; the strip holds one triangle per face. The drawing
// lays the complete strip out in the same arrays, and face numbers, counted
// from 1, index arrays of the same size: room for one more than that.
struct StripFaces {
  static constexpr int capacity = maxStripTriangles + 1;

  FaceSequence walk;                  // tt, faces and faceCount
  std::uint8_t strip[capacity];       // per triangle: 1 turns one way, 0 the other
  std::uint8_t upperFaces[capacity];  // face on the upper side of each triangle
  std::uint8_t lowerFaces[capacity];  // face on the lower side of each triangle
};

// The order-3 strip and walk, where every strip starts.
void startStripFaces(StripFaces& s);

// Builds the strip of the order-n map with this code, starting from the
// order-3 strip and attaching one face per set bit at an open walk position.
// Returns false, with the arrays in no defined state, when the code does not
// describe a walk of order n: a face pair that no triangle carries, a set bit
// beyond the walk built so far, more faces than the arrays hold, or a walk
// that does not end with n faces.
bool buildStripFaces(MapCode code, int n, StripFaces& s);
