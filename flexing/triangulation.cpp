/*
 * Replays a map code as a face sequence to collect the triangles of the polygon, then answers
 * questions about its edges from that flat list. The queries read three entries at a time, so the
 * list must hold whole triangles.
 */
#include "flexing/triangulation.h"

#include <algorithm>

#include "strips/facesequence.h"

// The highest of the 3n-6 bits is place 0 of the walk: for n = 4, bit 5 is place 0 and bit 0 is
// place 5. On false, t may already hold the order and some triangles.
bool triangulationOf(MapCode code, int n, Triangulation& t) {
  t.order = n;
  t.triangles = {1, 2, 3};
  if (n < 3 || 3 * n - 6 > 60) return false;
  FaceSequence walk;
  startFaceSequence(walk);
  const int top = 3 * n - 7;
  for (int k = top; k >= 0; --k) {
    const int p = top - k;
    if (((code >> k) & 1) == 0) continue;
    if (p > walk.last) return false;
    if (walk.tt[p] == 1) continue;
    if (!canAttach(walk, p)) return false;
    const Attachment a = attachFace(walk, p);
    t.triangles.insert(t.triangles.end(), {static_cast<std::uint8_t>(a.previousFace),
                                           static_cast<std::uint8_t>(a.face),
                                           static_cast<std::uint8_t>(a.newFace)});
  }
  return walk.faceCount == n && walk.last == top;
}

namespace {

bool hasFace(const std::uint8_t* triangle, int face) {
  return triangle[0] == face || triangle[1] == face || triangle[2] == face;
}

}  // namespace

std::vector<int> thirdFaces(const Triangulation& t, int a, int b) {
  std::vector<int> thirds;
  for (std::size_t i = 0; i < t.triangles.size(); i += 3) {
    const std::uint8_t* triangle = &t.triangles[i];
    // With a equal to b, a triangle holding that face would otherwise give two thirds.
    if (a == b || !hasFace(triangle, a) || !hasFace(triangle, b)) continue;
    for (int j = 0; j < 3; ++j) {
      if (triangle[j] != a && triangle[j] != b) thirds.push_back(triangle[j]);
    }
  }
  return thirds;
}

int trianglesOnEdge(const Triangulation& t, int a, int b) {
  return static_cast<int>(thirdFaces(t, a, b).size());
}

std::vector<FacePair> edgesOf(const Triangulation& t) {
  std::vector<FacePair> edges;
  for (std::size_t i = 0; i < t.triangles.size(); i += 3) {
    for (int j = 0; j < 3; ++j) {
      const int a = t.triangles[i + j];
      const int b = t.triangles[i + (j + 1) % 3];
      edges.push_back({std::min(a, b), std::max(a, b)});
    }
  }
  std::sort(edges.begin(), edges.end());
  // A diagonal comes once from each of its two triangles; unique drops only neighbours, so the
  // sort must come first.
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}
