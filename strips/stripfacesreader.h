#pragma once
#include <vector>

#include "strips/stripfaces.h"

// Builds the strips of many codes of one order in a row, exactly as
// buildStripFaces does, each from where its code first differs from the
// one before: an order's codes, in catalogue order, share long beginnings,
// and what is built after reading a code's first bits depends on those bits
// alone. It keeps the strip after every attachment of the last code. It
// takes the steps of buildStripFaces, beside which it is defined.
class StripFacesReader {
 public:
  explicit StripFacesReader(int n);

  // The strip of the order-n map with this code; null when the code is no
  // walk of order n. Valid until the next call.
  const StripFaces* read(MapCode code);

 private:
  int n_;
  int top_;
  MapCode previous_ = 0;
  int known_ = 0;  // leading bits of previous_ whose states are kept
  std::vector<StripFaces> states_;  // states_[a]: after a attachments
  std::vector<int> attachedBefore_;  // [j]: attachments made by the first j bits
};
