#pragma once
#include "mapview/mapwalk.h"
#include "platform/canvas.h"

// The face numbers of a map's walk, drawn over the walk as `drawMap` leaves the
// canvas: a silver arrowhead on every segment showing the walk's direction, and
// at every point a disc (red at the start, green where the walk turns left,
// blue where it turns right) with every face number seen there so far in white.
void drawFaceLabels(platform::Canvas& canvas, const MapWalk& walk, const MapPlacement& place);
