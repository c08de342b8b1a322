#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/paper.h"

namespace platform {

// A point on a printed page in millimetres from its top-left corner, y downward.
struct PagePoint {
  double x = 0;
  double y = 0;
};

// How a line is stroked. Vector output groups lines by name, so that a
// cutting machine can tell cut lines from fold lines by the group as well as
// by the colour.
struct LineStyle {
  std::string name;
  Color color = clBlack;
  double widthMm = 0.25;
  double dashMm = 0;  // 0 draws a solid line; otherwise dashes and gaps of this length
};

enum class TextAnchor { Start, Middle, End };

struct TextStyle {
  double sizeMm = 3;  // the font's em
  Color color = clBlack;
  bool bold = false;
  TextAnchor anchor = TextAnchor::Start;
};

// What vector output keeps with a shape as attributes (name, value), so a
// program reading the file can tell what each shape stands for; print ignores it.
using ShapeData = std::vector<std::pair<std::string, std::string>>;

// Pages of one size in millimetres that drawing is done on, for print and
// vector files alike. The platform realises it; the program only draws.
class PageSurface {
 public:
  virtual ~PageSurface() = default;

  // Starts the next page (the first call starts the first).
  virtual void newPage() = 0;
  virtual void fillPolygon(const std::vector<PagePoint>& corners, Color fill,
                           const ShapeData& data) = 0;
  virtual void line(PagePoint from, PagePoint to, const LineStyle& style) = 0;
  virtual void circle(PagePoint centre, double radiusMm, const LineStyle& style) = 0;
  // Strokes one closed path through the corners, back to the first: one
  // cut for a cutting machine, where separate lines would be many.
  virtual void outline(const std::vector<PagePoint>& corners, const LineStyle& style) = 0;
  // Writes text on the baseline at `at`, anchored there by its start, middle or end.
  virtual void text(PagePoint at, const std::string& text, const TextStyle& style) = 0;
};

// A file's worth of pages: drawn on, then turned into the file's bytes.
class PageDocument : public PageSurface {
 public:
  // Ends the last page and returns the whole file. A failure throws
  // std::runtime_error with the reason.
  virtual std::string finish() = 0;
};

enum class PageFormat { Pdf, Svg };

struct PageSize {
  double widthMm = paperSize(Paper::a4).widthMm;
  double heightMm = paperSize(Paper::a4).heightMm;
};

// Makes an empty document of pages of one size; `title` goes into the file's
// own description. The realisation installs it at start.
using PageDocumentMaker =
    std::function<std::unique_ptr<PageDocument>(PageFormat, PageSize, const std::string& title)>;
PageDocumentMaker& pageDocumentMaker();

}  // namespace platform
