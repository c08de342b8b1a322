#include "templates/foldingsimulation.h"

#include <algorithm>

#include "strips/stripfaces.h"

PileBand pilesOf(const TemplateBand& band) {
  PileBand piles;
  piles.count = band.count;
  piles.twisted = band.twisted;
  for (int k = 0; k < band.count; ++k) {
    const BandTriangle& t = band.triangles[k];
    piles.piles[k] = {t.turn, t.front, t.back};
    piles.pileOf[k] = static_cast<std::uint8_t>(k);
    piles.depth[k] = 0;
    piles.turned[k] = false;
    piles.height[k] = 1;
  }
  piles.triangles = band.count;
  return piles;
}

Pile turnedOver(Pile pile) {
  return {static_cast<std::uint8_t>(1 - pile.turn), pile.bottom, pile.top};
}

int touchingFace(const PileBand& band, int p) {
  if (p < 0 || p + 1 >= band.count) return 0;
  const Pile& a = band.piles[p];
  const Pile& b = band.piles[p + 1];
  if (a.turn == b.turn) return 0;
  if (a.top == b.top) return a.top;
  if (a.bottom == b.bottom) return a.bottom;
  return 0;
}

void foldPiles(PileBand& band, int p, int face) {
  const Pile a = band.piles[p];
  const Pile b = band.piles[p + 1];
  // Tops meeting: b comes over onto a and shows its underside on top.
  // Undersides meeting: b goes under a and shows its top underneath.
  const bool topsMeet = a.top == face && b.top == face;
  Pile folded{static_cast<std::uint8_t>(1 - a.turn), topsMeet ? b.bottom : a.top,
              topsMeet ? a.bottom : b.top};
  band.piles[p] = folded;
  // Everything after the fold turned over with pile b: each pile's bottom
  // comes on top. Pile b lands on a's top or under its bottom.
  const int heightA = band.height[p];
  const int heightB = band.height[p + 1];
  for (int t = 0; t < band.triangles; ++t) {
    const int q = band.pileOf[t];
    if (q == p) {
      if (topsMeet) band.depth[t] = static_cast<std::uint8_t>(band.depth[t] + heightB);
    } else if (q > p) {
      int depth = band.height[q] - 1 - band.depth[t];
      if (q == p + 1 && !topsMeet) depth += heightA;
      band.depth[t] = static_cast<std::uint8_t>(depth);
      band.turned[t] = !band.turned[t];
      --band.pileOf[t];
    }
  }
  for (int q = p + 2; q < band.count; ++q) {
    band.piles[q - 1] = turnedOver(band.piles[q]);
    band.height[q - 1] = band.height[q];
  }
  band.height[p] = static_cast<std::uint8_t>(heightA + heightB);
  --band.count;
  band.twisted = !band.twisted;
}

void moveFirstToEnd(PileBand& band) {
  const Pile first = band.piles[0];
  const std::uint8_t firstHeight = band.height[0];
  std::copy(band.piles + 1, band.piles + band.count, band.piles);
  std::copy(band.height + 1, band.height + band.count, band.height);
  band.piles[band.count - 1] = band.twisted ? turnedOver(first) : first;
  band.height[band.count - 1] = firstHeight;
  for (int t = 0; t < band.triangles; ++t) {
    if (band.pileOf[t] == 0) {
      band.pileOf[t] = static_cast<std::uint8_t>(band.count - 1);
      band.turned[t] = band.turned[t] != band.twisted;
      if (band.twisted) band.depth[t] = static_cast<std::uint8_t>(firstHeight - 1 - band.depth[t]);
    } else {
      --band.pileOf[t];
    }
  }
}

bool showsFace(const PileBand& band, int face) {
  return std::any_of(band.piles, band.piles + band.count,
                     [face](const Pile& p) { return p.top == face || p.bottom == face; });
}

bool foldAway(PileBand& band, int face, std::vector<FoldStep>& steps) {
  for (int p = 0; p + 1 < band.count;) {
    if (touchingFace(band, p) == face) {
      const bool over = band.piles[p].top == face && band.piles[p + 1].top == face;
      foldPiles(band, p, face);
      steps.push_back({face, p, over});
    } else {
      ++p;
    }
  }
  return !showsFace(band, face);
}

namespace {

// The same band read the other way: entering each pile by the edge it was
// left by turns the band the other way there.
PileBand reversed(const PileBand& band) {
  PileBand r = band;
  for (int k = 0; k < band.count; ++k) {
    const Pile& p = band.piles[band.count - 1 - k];
    r.piles[k] = {static_cast<std::uint8_t>(1 - p.turn), p.top, p.bottom};
  }
  return r;
}

// The band's mirror image: the same faces up, every turn the other way.
PileBand mirrored(const PileBand& band) {
  PileBand r = band;
  for (int k = 0; k < band.count; ++k)
    r.piles[k].turn = static_cast<std::uint8_t>(1 - band.piles[k].turn);
  return r;
}

PileBand wholeTurnedOver(const PileBand& band) {
  PileBand r = band;
  for (int k = 0; k < band.count; ++k) r.piles[k] = turnedOver(band.piles[k]);
  return r;
}

// The face of printed triangle t that looks up (or down) where it lies now.
int faceOf(const PileBand& band, const TemplateBand& printed, int t, bool up) {
  const BandTriangle& triangle = printed.triangles[t];
  return up != band.turned[t] ? triangle.front : triangle.back;
}

bool samePiles(const PileBand& a, const PileBand& b) {
  return a.count == b.count && a.twisted == b.twisted &&
         std::equal(a.piles, a.piles + a.count, b.piles);
}

PileBand order3Band() {
  StripFaces s;
  buildStripFaces(0, 3, s);
  completeStrip(s, 3);
  return pilesOf(cutBand(s, 3, 0));
}

}  // namespace

bool isOrder3Band(const PileBand& band) {
  static const PileBand reference = order3Band();
  if (band.count != reference.count) return false;
  for (const PileBand& reading : {band, reversed(band), mirrored(band), mirrored(reversed(band))}) {
    PileBand start = reference;
    for (int r = 0; r < reference.count; ++r) {
      if (samePiles(reading, start) || samePiles(reading, wholeTurnedOver(start))) return true;
      moveFirstToEnd(start);
    }
  }
  return false;
}

bool foldIntoHexagon(PileBand band, const TemplateBand& printed, Hexagon& hexagon) {
  if (band.count != 9) return false;
  // The closing joint comes inside, between the last two piles; the other
  // joints that fold with it are every third one from there.
  moveFirstToEnd(band);
  const int hidden = touchingFace(band, 7);
  if (hidden == 0) return false;
  // The first pile comes over the last one where their tops meet, and under
  // it where their undersides do.
  const int last = printed.count - 1;
  const bool topsMeet = band.piles[7].top == hidden && band.piles[8].top == hidden;
  hexagon.tabFace = faceOf(band, printed, last, topsMeet);
  const auto layersOver = [&](int t) {
    const int depth = band.depth[t];
    return topsMeet ? depth : band.height[band.pileOf[t]] - 1 - depth;
  };
  hexagon.layersOverFirst = layersOver(0);
  hexagon.layersOverLast = layersOver(last);
  for (int p : {7, 4, 1}) {
    if (touchingFace(band, p) != hidden) return false;
    foldPiles(band, p, hidden);
  }
  // Six piles round one vertex, the same face up on each, and so on round
  // the closing joint too.
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < band.count; ++k) {
      if (!(band.piles[k] == band.piles[0])) return false;
    }
    moveFirstToEnd(band);
  }
  const Pile& pile = band.piles[0];
  hexagon.hidden = hidden;
  hexagon.top = pile.top;
  hexagon.bottom = pile.bottom;
  const int faces[] = {hexagon.hidden, hexagon.top, hexagon.bottom};
  for (int face = 1; face <= 3; ++face) {
    if (std::count(std::begin(faces), std::end(faces), face) != 1) return false;
  }
  return true;
}
