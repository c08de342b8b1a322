#pragma once
#include "flexing/flexstate.h"
#include "flexing/leafband.h"

// The pinch flex at a corner c, as a hand does it: the flexagon is folded
// down along the three lines from the centre to corners c, c+2 and c+4, each
// pair of sectors beside such a line pressing together underneath into a fin,
// so that corners c+1, c+3 and c+5 meet under the middle. Each fin is then
// opened from the top along its edge from that meeting point to its tip: its
// leaves part in two, the upper ones turning over onto the far side of that
// edge, and the flexagon lies flat again round the point where the corners
// met, the faces between the parted leaves looking up. The fin tips stay at
// corners c, c+2 and c+4; the old centre goes out to corners c+1, c+3, c+5.
//
// A fin parts only where every hinge between its upper and lower leaves lies
// along that edge (they open there); where no such parting exists, or the
// hinges of a fin would cross, the flexagon does not open at this corner.
// Corners c and c+2 make the same fins, so a pinch depends only on whether
// the corner is even or odd.
//
// Writes the flexed state into `out` and returns true, or returns false and
// leaves `out` as it was.
bool pinchFlex(const LeafBand& band, const FlexState& s, int corner, FlexState& out);

// Turns the flexagon over about the line through its centre and the corner,
// which stays where it is.
void turnOver(FlexState& s, int corner);

// The pinch flex the other way, which undoes a pinch at the same corner: the
// same fins folded up above the flexagon, opened from underneath. It is the
// pinch of the flexagon turned over.
bool inversePinchFlex(const LeafBand& band, const FlexState& s, int corner, FlexState& out);
