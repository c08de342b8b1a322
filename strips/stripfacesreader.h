#pragma once
#include <cstdint>
#include <vector>

#include "strips/stripfaces.h"

// Builds the strips of many codes of one order in a row, exactly as
// buildStripFaces does, each from where its code first differs from the
// one before: an order's codes, in catalogue order, share long beginnings,
// and what is built after reading a code's first bits depends on those bits
// alone. It keeps the strip after every attachment of the last code, and
// grows each from the one before by copying and moving whole words: the
// strips are short, and copying a word costs less than working out how many
// bytes to copy.
class StripFacesReader {
 public:
  explicit StripFacesReader(int n);

  // The strip of the order-n map with this code; null when the code is no
  // walk of order n. Valid until the next call.
  const StripFaces* read(MapCode code);

 private:
  // A strip as the reader keeps it: each array has a word's room past the
  // longest walk, so that a tail moves as one whole word.
  struct State {
    static constexpr int word = 64;
    static constexpr int room = FaceSequence::capacity + word;
    std::uint8_t tt[room];
    std::uint8_t faces[room];
    std::uint8_t strip[room];
    std::uint8_t upper[room];
    std::uint8_t lower[room];
    int last;
    int faceCount;
  };

  // Attaches a face at walk position j of `from` into `to`, and splits the
  // triangle that carries the position's faces; false when none does.
  static bool attach(const State& from, State& to, int j);
  const StripFaces* finish(const State& s);

  int n_;
  int top_;
  MapCode previous_ = 0;
  int known_ = 0;                    // leading bits of previous_ whose states are kept
  std::vector<State> states_;        // states_[a]: after a attachments
  std::vector<int> attachedBefore_;  // [j]: attachments made by the first j bits
  StripFaces strip_;                 // the last strip read
};
