#pragma once
#include <string>

#include "catalogue/mapcode.h"
#include "platform/paper.h"

// No piece is printed within this distance of the paper's edges.
constexpr double pageMarginMm = 10;
// Common printers print nothing this close to the paper's edges: the corner
// marks and the footers keep off it.
constexpr double printerEdgeMm = 6;
// The room between pieces on a page, for the scissors.
constexpr double pieceGapMm = 4;

// Which map a template is made of: its identity as the captions write it,
// its code and order, and whether its strip is normalised.
struct TemplateMap {
  std::string identity;
  MapCode code = 0;
  int order = 0;
  bool normalise = false;
};

// How far the face colours may run past the cut lines, so that a duplex
// print that lands a little off shows no white edge; 0 for none.
constexpr double maxBleedMm = 3;
constexpr double minBleedMm = 1;

struct TemplateOptions {
  double sideMm = 40;
  int paper = 0;  // an index into platform::paperSizes
  double bleedMm = 0;

  const platform::PaperSize& paperSize() const { return platform::paperSizes[paper]; }
};
