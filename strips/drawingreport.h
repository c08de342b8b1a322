#pragma once
#include <string>
#include <vector>

// What drawing or listing maps has to say, for the caller to show: a caption
// for the main window (empty: the caption stays as it is) and lines for the
// Messages window.
struct DrawingReport {
  std::string caption;
  std::vector<std::string> lines;
};
