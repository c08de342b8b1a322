#pragma once

namespace platform {

// The papers pictures and folding templates are printed on, in the order
// the dialogs offer them.
enum class Paper { a4, letter };

struct PaperSize {
  const char* name;
  double widthMm;
  double heightMm;
};

constexpr PaperSize paperSizes[] = {{"A4", 210, 297}, {"Letter", 215.9, 279.4}};
constexpr int paperCount = sizeof paperSizes / sizeof paperSizes[0];

constexpr const PaperSize& paperSize(Paper paper) { return paperSizes[static_cast<int>(paper)]; }

}  // namespace platform
