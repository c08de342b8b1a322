#pragma once
#include <string>
#include <vector>

#include "platform/pagesurface.h"

// The height of a digit above the baseline, and a bound on the advance of
// a digit or a capital letter, as shares of the em; bold sans-serif digits
// advance by a little under 0.7 em.
constexpr double digitHeightEm = 0.73;
constexpr double glyphWidthEm = 0.72;

// Text upright on the page, centred on a point: the box it covers.
struct TextBox {
  double halfWidth = 0;
  double halfHeight = 0;
};
TextBox textBox(const std::string& text, double sizeMm);

// A strip of a triangle along one of its edges that a number must keep out
// of: where a tab is glued, or where a letter stands. Edge e joins corners e
// and e+1.
struct KeepClear {
  int edge = 0;
  double depthMm = 0;
};

// Where a number goes in a triangle and how big it is.
struct NumberSpot {
  platform::PagePoint centre;
  double sizeMm = 0;
};

// The spot nearest the triangle's centre where the number at `sizeMm`, or
// as little smaller as needs be, lies inside the triangle and out of every
// strip to keep clear.
NumberSpot placeNumber(const platform::PagePoint (&corners)[3], const std::string& text,
                       double sizeMm, const std::vector<KeepClear>& keepClear);

// How far into the triangle a text box reaches from edge `edge` when centred
// at `at`: the distance from the edge to the box's farthest corner, and to
// its nearest. Page distances, in millimetres.
struct EdgeReach {
  double nearest = 0;
  double farthest = 0;
};
EdgeReach reachFromEdge(const platform::PagePoint (&corners)[3], int edge, platform::PagePoint at,
                        TextBox box);
