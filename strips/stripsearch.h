#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "catalogue/catalogue.h"
#include "strips/striptext.h"

// Every reading of n strip digits (4n of them: each start, both directions,
// both sides), so that one look-up tells whether a map's strip has them.
class StripReadingSet {
 public:
  StripReadingSet(int n, MapCode digits);

  bool contains(MapCode digits) const { return ((words_[digits >> 6] >> (digits & 63)) & 1) != 0; }
  // The reading normalisation turns the strip into: the largest.
  MapCode largest() const { return largest_; }

 private:
  std::vector<std::uint64_t> words_;
  MapCode largest_ = 0;
};

// True when the map with this code of order strip.n has, in one of its
// readings, the strip's digits and its faces, named in any way: the faces a
// person writes on a model need not be the program's numbers, and which side
// is the front does not matter (a map stands for its mirror image too).
bool hasStripFaces(const StripText& strip, MapCode code);

struct StripSearch {
  std::vector<int> matches;  // catalogue indices, in catalogue order
  int withDigits = 0;        // maps whose strip has the digits, faces not compared
};

// Every stored map of order strip.n whose strip has the digits and, when
// given, the faces. `progress` hears now and then how far it is, 0 to 1. The
// search takes one thread per core, or at most `threads` when that is given.
StripSearch searchStrip(const Catalogue& catalogue, const StripText& strip,
                        const std::function<void(double)>& progress, int threads = 0);
