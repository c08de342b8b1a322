/*
 * Stores each drawing call as plain data instead of rendering it, so drawing code can be run on
 * this surface and its shapes examined afterwards. newPage appends a page, and the other calls add
 * to the last one. Shapes of one kind stay in the order they were drawn, but the order between
 * kinds is not kept.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/pagesurface.h"

// A page surface that keeps everything drawn on it, page by page, for tests
// to read back.
class RecordingPages : public platform::PageSurface {
 public:
  struct Polygon {
    std::vector<platform::PagePoint> corners;
    platform::Color fill;
    std::map<std::string, std::string> data;
  };
  struct Line {
    platform::PagePoint from, to;
    std::string style;
  };
  struct Text {
    platform::PagePoint at;
    std::string text;
    platform::TextStyle style;
  };
  struct Outline {
    std::vector<platform::PagePoint> corners;
    std::string style;
  };
  struct Page {
    std::vector<Polygon> polygons;
    std::vector<Outline> outlines;
    std::vector<Line> lines;
    std::vector<Text> texts;
    int circles = 0;
  };

  std::vector<Page> pages;

  // Has to come before the first drawing call: the others use pages.back(), which is undefined
  // while pages is empty.
  void newPage() override { pages.emplace_back(); }
  void fillPolygon(const std::vector<platform::PagePoint>& corners, platform::Color fill,
                   const platform::ShapeData& data) override {
    pages.back().polygons.push_back({corners, fill, {data.begin(), data.end()}});
  }
  void line(platform::PagePoint from, platform::PagePoint to,
            const platform::LineStyle& style) override {
    pages.back().lines.push_back({from, to, style.name});
  }
  // Only the number of circles is kept; place, radius and style are dropped.
  void circle(platform::PagePoint, double, const platform::LineStyle&) override {
    ++pages.back().circles;
  }
  void outline(const std::vector<platform::PagePoint>& corners,
               const platform::LineStyle& style) override {
    pages.back().outlines.push_back({corners, style.name});
  }
  void text(platform::PagePoint at, const std::string& text,
            const platform::TextStyle& style) override {
    pages.back().texts.push_back({at, text, style});
  }
};
