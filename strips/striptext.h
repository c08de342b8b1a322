#pragma once
#include <string>
#include <vector>

#include "catalogue/mapcode.h"

// A strip as someone reads it off a paper model or a caption: the digits of
// n triangles in a row and, if known, the faces on their two sides. Any
// start, direction or side will do, and so will the mirror image: the search
// tries them all.
struct StripText {
  int n = 0;                    // the one-third strip's triangles: the order
  MapCode digits = 0;           // the first triangle's digit is the highest of n bits
  std::vector<int> frontFaces;  // one per triangle, or none
  std::vector<int> backFaces;
};

// True when the text holds 3n digits that are three copies of one strip of
// n triangles, the middle copy turned over when n is odd: a whole strip.
bool isWholeStrip(const std::string& digits);

// What typed strip digits, and the face numbers typed after them, stand for.
// n digits are a one-third strip of order n (3 to 21); 3n digits that are a
// whole strip stand for its first third. A text of 9 to 21 digits can be
// both, so there are up to two answers. Face numbers are those of every
// typed triangle, the front ones and then the back ones (or those of one
// third only); they must name n faces, each on two sides of triangles.
// Returns none, with `problem` saying why, when the text fits no strip.
std::vector<StripText> stripTextsOf(const std::string& digits, const std::vector<int>& faces,
                                    std::string& problem);
