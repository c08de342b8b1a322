#pragma once
#include <string>
#include <vector>

#include "platform/pagesurface.h"

namespace platform::qt {

// Pages written as one SVG file in millimetres (the view box is in mm), for
// cutting machines and laser cutters as much as for viewing: the pages stand
// one under the other, 10 mm apart, each a group "page-K"; on each page the
// fills come first, then each line style's lines in a group of that style's
// name (with its own stroke colour: a layer cutting software can pick by
// name or colour), then the text. A closed outline is one path. Every point is written
// where it lies in the whole drawing, with no transforms to undo.
class SvgPages : public PageDocument {
 public:
  SvgPages(PageSize size, std::string title);

  void newPage() override;
  void fillPolygon(const std::vector<PagePoint>& corners, Color fill,
                   const ShapeData& data) override;
  void line(PagePoint from, PagePoint to, const LineStyle& style) override;
  void circle(PagePoint centre, double radiusMm, const LineStyle& style) override;
  void outline(const std::vector<PagePoint>& corners, const LineStyle& style) override;
  void text(PagePoint at, const std::string& text, const TextStyle& style) override;
  std::string finish() override;

  // The room between two pages.
  static constexpr double pageGapMm = 10;

 private:
  struct Fill {
    std::vector<PagePoint> corners;
    Color color;
    ShapeData data;
  };
  struct Stroke {
    enum Kind { Line, Circle, Path } kind;
    PagePoint a, b;  // a line's ends, or a circle's centre and (radius, 0)
    std::vector<PagePoint> corners;  // a closed path's
  };
  struct StrokeGroup {
    LineStyle style;
    std::vector<Stroke> strokes;
  };
  struct Text {
    PagePoint at;
    std::string text;
    TextStyle style;
  };
  struct Page {
    std::vector<Fill> fills;
    std::vector<StrokeGroup> groups;
    std::vector<Text> texts;
  };

  Page& page();
  StrokeGroup& groupOf(const LineStyle& style);
  PagePoint placed(PagePoint p) const;

  PageSize size_;
  std::string title_;
  std::vector<Page> pages_;
};

}  // namespace platform::qt
