#pragma once
#include <string>

#include "catalogue/mapcode.h"
#include "platform/paper.h"

// Nothing is printed within this distance of the paper's edges.
constexpr double pageMarginMm = 10;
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

struct TemplateOptions {
  double sideMm = 40;
  int paper = 0;  // an index into platform::paperSizes

  const platform::PaperSize& paperSize() const { return platform::paperSizes[paper]; }
};
