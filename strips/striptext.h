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
  std::string reading;          // how the typed digits were taken, for the list of matches
};

// The names of the readings, best first: a paper strip laid flat is the
// likeliest thing to be typed, a third of one the next.
extern const char* const wholeStripReading;
extern const char* const glueTabReading;
extern const char* const oneThirdReading;

// True when the text holds 3n digits that are three copies of one strip of
// n triangles, the middle copy turned over when n is odd: a whole strip.
bool isWholeStrip(const std::string& digits);

// What typed strip digits, and the face numbers of their triangles, stand
// for, best first:
//   3n digits that are a whole strip stand for its first third;
//   3n + 1 digits are a whole strip with its glue tab counted, at either end;
//   n digits (3 to 21) are a one-third strip of order n.
// A text of 9 to 21 digits can be more than one. The faces are those of
// every typed triangle or of one third, front and back alike (both empty
// for none); they must name n faces, each on two sides of triangles.
// Returns none, with `problem` saying why, when the text fits no strip.
std::vector<StripText> stripTextsOf(const std::string& digits, const std::vector<int>& front,
                                    const std::vector<int>& back, std::string& problem);

// A word for a count of digits that looks like a whole strip with its glue
// tab counted (3n + 1): what was made of it. Empty for any other count.
std::string glueTabNote(const std::string& digits);
