#pragma once

// Points of the triangular lattice whose unit triangles are the flexagon's
// leaves: a point is a*e0 + b*e1, with e0 one unit to the right and e1 one
// unit at 60 degrees counter-clockwise from it. Integer coordinates keep the
// folding exact: reflecting across a lattice line maps the lattice onto itself.
struct LatticePoint {
  int a = 0;
  int b = 0;
  bool operator==(const LatticePoint&) const = default;
};

inline LatticePoint operator+(LatticePoint p, LatticePoint q) { return {p.a + q.a, p.b + q.b}; }
inline LatticePoint operator-(LatticePoint p, LatticePoint q) { return {p.a - q.a, p.b - q.b}; }

// Twice the signed area of the triangle p, q, r: positive when the three run
// counter-clockwise. The lattice's basis turns counter-clockwise, so the sign
// is the same as in the plane.
inline int turnOf(LatticePoint p, LatticePoint q, LatticePoint r) {
  const LatticePoint u = q - p;
  const LatticePoint v = r - p;
  return u.a * v.b - u.b * v.a;
}

// Twice the dot product of u and v (e0.e1 is one half).
inline int twiceDot(LatticePoint u, LatticePoint v) {
  return 2 * u.a * v.a + 2 * u.b * v.b + u.a * v.b + u.b * v.a;
}

// The mirror image of x across the line through p and q, one unit apart:
// x - p splits into its part along the unit vector u = q - p, which stays,
// and the rest, which turns round.
inline LatticePoint reflectAcross(LatticePoint x, LatticePoint p, LatticePoint q) {
  const LatticePoint u = q - p;
  const LatticePoint v = x - p;
  const int along = twiceDot(v, u);  // 2 (v.u), and u.u = 1
  return {p.a + along * u.a - v.a, p.b + along * u.b - v.b};
}

// The six unit steps from a point, counter-clockwise from e0: the corners of
// a hexagon round it.
constexpr LatticePoint unitSteps[6] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};
