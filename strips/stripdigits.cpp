#include "strips/stripdigits.h"

#include <cstdint>
#include <cstring>

#include "catalogue/readings.h"

namespace {

constexpr std::uint8_t marked = 0x80;  // a walk entry's crossing mark, beside its face
constexpr std::uint8_t noTriangle = 0xFF;
constexpr int maxFaces = 21;

struct Strip {
  int count = 3;
  std::uint32_t digits = 0b101;      // bit i: the digit of the i-th triangle along the strip
  std::uint8_t triangles[maxFaces];  // triangle ids along the strip
  std::uint8_t keeps[maxFaces];      // per id: the face its first half keeps when it splits
  std::uint8_t other[maxFaces];      // per id: its other face
  std::uint8_t pair[maxFaces + 1][maxFaces + 1];  // faces a, b: the id carrying both

  void setPair(int a, int b, std::uint8_t id) { pair[a][b] = pair[b][a] = id; }

  void start() {
    std::memset(pair, noTriangle, sizeof pair);
    // The order-3 strip: upper 1 2 2, lower 3 3 1, digits 1 0 1.
    static constexpr std::uint8_t firstKeeps[] = {3, 2, 1};
    static constexpr std::uint8_t firstOther[] = {1, 3, 2};
    for (std::uint8_t id = 0; id < 3; ++id) {
      triangles[id] = id;
      keeps[id] = firstKeeps[id];
      other[id] = firstOther[id];
      setPair(keeps[id], other[id], id);
    }
  }

  int place(std::uint8_t id) const {
    int i = 0;
    while (triangles[i] != id) ++i;
    return i;
  }

  // The triangle carrying faces a and b becomes two carrying the new face v;
  // everything after them is turned over. False when no triangle carries a and b.
  bool split(int a, int b, int v) {
    const std::uint8_t id = pair[a][b];
    if (id == noTriangle) return false;
    const int i = place(id);
    const std::uint32_t s = (digits >> i) & 1;
    const std::uint32_t before = digits & ((1u << i) - 1);
    const std::uint32_t after = ~(digits >> (i + 1)) & ((1u << (count - 1 - i)) - 1);
    digits = before | ((s ^ 1) << i) | (s << (i + 1)) | (after << (i + 2));

    const auto added = static_cast<std::uint8_t>(count);
    std::memmove(triangles + i + 2, triangles + i + 1, static_cast<std::size_t>(count - 1 - i));
    triangles[i + 1] = added;
    ++count;

    const std::uint8_t kept = keeps[id];
    const std::uint8_t given = other[id];
    pair[a][b] = pair[b][a] = noTriangle;
    keeps[id] = static_cast<std::uint8_t>(v);
    other[id] = kept;
    keeps[added] = given;
    other[added] = static_cast<std::uint8_t>(v);
    setPair(v, kept, id);
    setPair(v, given, added);
    return true;
  }
};

}  // namespace

bool stripDigitsOf(MapCode code, int n, MapCode& digits) {
  if (n < 3 || n > maxFaces) return false;
  Strip strip;
  strip.start();
  // The walk from the position being read on: the order-3 walk 3, 1, 2, with
  // position 0 in hand and the rest stacked, the next on top.
  std::uint8_t ahead[64] = {2, 1};
  int depth = 2;
  std::uint8_t entry = 3;
  int previous = 2;  // before position 0 comes the walk's last face
  int faces = 3;
  for (int k = 3 * n - 7; k >= 0; --k) {
    const int face = entry & ~marked;
    if (((code >> k) & 1) != 0) {
      if ((entry & marked) == 0) {
        if (faces == n || depth + 3 > 64) return false;
        const int v = ++faces;
        ahead[depth++] = static_cast<std::uint8_t>(face | marked);
        ahead[depth++] = static_cast<std::uint8_t>(previous);
        ahead[depth++] = static_cast<std::uint8_t>(v);
        if (!strip.split(previous, face, v)) return false;
      }
    } else if ((entry & marked) != 0) {
      return false;  // a crossing is always a set bit
    }
    previous = face;
    if (k > 0) {
      if (depth == 0) return false;  // a set bit past the walk built so far
      entry = ahead[--depth];
    }
  }
  if (depth != 0 || faces != n) return false;
  digits = reversedCode(strip.digits, n);
  return true;
}
