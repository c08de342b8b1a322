#include "strips/stripfacesreader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int word = 64;

// A whole word: a copy of fixed size that the compiler makes in registers.
void copyWord(std::uint8_t* to, const std::uint8_t* from) { std::memcpy(to, from, word); }

// The same word with every strip digit turned: 0 and 1 swap.
void copyTurnedWord(std::uint8_t* to, const std::uint8_t* from) {
  for (int k = 0; k < word; k += 8) {
    std::uint64_t w;
    std::memcpy(&w, from + k, 8);
    w ^= 0x0101010101010101ull;
    std::memcpy(to + k, &w, 8);
  }
}

}  // namespace

StripFacesReader::StripFacesReader(int n)
    : n_(n),
      top_(3 * n - 7),
      states_(StripFaces::capacity + 1),
      attachedBefore_(maxCodeBits + 2, 0) {
  // A walk of capacity entries has at most maxOrder + 1 faces.
  static_assert(maxOrder + 2 + word <= State::room);
  StripFaces start;
  startStripFaces(start);
  State& s = states_[0];
  std::memset(&s, 0, sizeof s);
  std::memcpy(s.tt, start.walk.tt, 3);
  std::memcpy(s.faces, start.walk.faces, 3);
  std::memcpy(s.strip, start.strip, 3);
  std::memcpy(s.upper, start.upperFaces, 3);
  std::memcpy(s.lower, start.lowerFaces, 3);
  s.last = start.walk.last;
  s.faceCount = start.walk.faceCount;
}

// The walk reads ..., f0, f1, v, f0, f1, x, ... with marks 1, 0, 0, 1 from j
// on, as attachFace makes it; the triangle with faces f1 and f0 becomes two,
// and the triangles after it move up one place and are turned over, as
// buildStripFaces makes them.
bool StripFacesReader::attach(const State& from, State& to, int j) {
  const std::uint8_t f1 = from.faces[j];
  const std::uint8_t f0 = j == 0 ? from.faces[from.last] : from.faces[j - 1];
  const std::uint8_t v = static_cast<std::uint8_t>(from.faceCount + 1);
  copyWord(to.tt, from.tt);
  copyWord(to.tt + j + 3, from.tt + j);
  to.tt[j] = 1;
  to.tt[j + 1] = 0;
  to.tt[j + 2] = 0;
  to.tt[j + 3] = 1;
  copyWord(to.faces, from.faces);
  copyWord(to.faces + j + 3, from.faces + j);
  to.faces[j + 1] = v;
  to.faces[j + 2] = f0;
  to.last = from.last + 3;
  to.faceCount = v;

  const int count = from.faceCount;
  int i = 0;
  while (i < count && !((from.upper[i] == f1 && from.lower[i] == f0) ||
                        (from.upper[i] == f0 && from.lower[i] == f1))) {
    ++i;
  }
  if (i == count) return false;
  copyWord(to.strip, from.strip);
  copyWord(to.upper, from.upper);
  copyWord(to.lower, from.lower);
  copyTurnedWord(to.strip + i + 2, from.strip + i + 1);
  copyWord(to.upper + i + 2, from.lower + i + 1);
  copyWord(to.lower + i + 2, from.upper + i + 1);
  const std::uint8_t u = from.upper[i];
  const std::uint8_t l = from.lower[i];
  const bool up = from.strip[i] == 1;
  to.strip[i] = up ? 0 : 1;
  to.upper[i] = up ? v : u;
  to.lower[i] = up ? l : v;
  to.strip[i + 1] = up ? 1 : 0;
  to.upper[i + 1] = up ? v : l;
  to.lower[i + 1] = up ? u : v;
  return true;
}

const StripFaces* StripFacesReader::finish(const State& s) {
  static_assert(FaceSequence::capacity <= word && StripFaces::capacity <= word);
  std::memcpy(strip_.walk.tt, s.tt, FaceSequence::capacity);
  std::memcpy(strip_.walk.faces, s.faces, FaceSequence::capacity);
  strip_.walk.last = s.last;
  strip_.walk.faceCount = s.faceCount;
  std::memcpy(strip_.strip, s.strip, StripFaces::capacity);
  std::memcpy(strip_.upperFaces, s.upper, StripFaces::capacity);
  std::memcpy(strip_.lowerFaces, s.lower, StripFaces::capacity);
  return &strip_;
}

const StripFaces* StripFacesReader::read(MapCode code) {
  if (n_ < firstOrder || n_ > maxOrder) return nullptr;
  // The bits above the highest that differs were read for the last code.
  const MapCode differs = (code ^ previous_) & ((MapCode{2} << top_) - 1);
  const int same = differs == 0 ? top_ + 1 : top_ - (63 - __builtin_clzll(differs));
  int j = std::min(same, known_);
  int a = attachedBefore_[j];
  previous_ = code;
  for (; j <= top_; ++j) {
    attachedBefore_[j] = a;
    known_ = j;
    const int k = top_ - j;
    if (((code >> k) & 1) == 0) continue;
    const State& s = states_[a];
    // Past the walk built so far the mark is not yet defined: no map.
    if (j > s.last) return nullptr;
    if (s.tt[j] == 1) continue;  // the crossing out of a face attached earlier
    if (s.last + 3 >= FaceSequence::capacity || s.faceCount + 1 >= StripFaces::capacity) {
      return nullptr;
    }
    if (!attach(s, states_[a + 1], j)) return nullptr;
    ++a;
  }
  attachedBefore_[j] = a;
  known_ = j;
  return states_[a].faceCount == n_ ? finish(states_[a]) : nullptr;
}
