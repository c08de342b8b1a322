#pragma once
#include <memory>
#include <vector>

#include "catalogue/mapcode.h"

// The digits of a map's strip, exactly as buildStripFaces builds them, found
// without carrying face numbers along: fast enough to read the strip of
// every map of an order.
//
// Three facts make that possible. The walk ahead of the position being read
// is a stack: an attachment only puts three entries in front of it. A
// triangle's split commutes with turning it over, so each triangle needs only
// its pair of faces and which of them its first half keeps, while the digits
// of the whole strip live in one word. And what has been built after reading
// the first bits of a code depends on those bits alone: an order's codes,
// read in catalogue order, share long beginnings, so a reader keeps what it
// built at each position and starts the next code where it differs.

// The n digits of the strip of the order-n map with this code, triangle 0 as
// the highest bit. False when the code describes no walk of order n.
bool stripDigitsOf(MapCode code, int n, MapCode& digits);

// Reads the strips of many codes of one order, fastest when the codes come
// in catalogue order.
class StripDigitsReader {
 public:
  explicit StripDigitsReader(int n);
  ~StripDigitsReader();
  StripDigitsReader(const StripDigitsReader&) = delete;
  StripDigitsReader& operator=(const StripDigitsReader&) = delete;

  // As stripDigitsOf, for a code of the reader's order.
  bool read(MapCode code, MapCode& digits);

  struct State;
  struct Entry;
  struct Strip;

 private:
  int n_;
  MapCode previous_ = 0;
  int built_ = 0;                     // positions of previous_ whose states are known
  std::vector<State> before_;         // before_[p]: the walk before position p is read
  std::unique_ptr<Entry[]> entries_;  // the entries ahead, stacked, of every position
  std::unique_ptr<Strip[]> strips_;   // strips_[f]: the strip once f faces are attached
};
