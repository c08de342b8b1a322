#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

// Wraps a real canvas and writes down every call with its arguments and the
// pen, brush and font it ran with, so drawing tests can check exact
// coordinates without depending on how lines are rasterised.
class RecordingCanvas : public platform::Canvas {
 public:
  struct Call {
    std::string op;         // "moveTo", "lineTo", "ellipse", "polygon", "fillRect", "textOut", "pixel"
    std::vector<int> args;  // coordinates as passed
    std::string text;       // textOut only
    platform::Pen pen;
    platform::Brush brush;
    platform::Font font;
  };

  explicit RecordingCanvas(platform::Canvas& inner) : inner_(inner) {}

  std::vector<Call> calls;
  // The calls of one kind, in order.
  std::vector<Call> only(const std::string& op) const;

  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void polygon(std::span<const platform::Point> points) override;
  void fillRect(const platform::Rect& r) override;
  int textWidth(const std::string& text) override;
  int textHeight(const std::string& text) override;
  void textOut(int x, int y, const std::string& text) override;
  platform::Color pixel(int x, int y) override;

 private:
  void sync();
  void record(std::string op, std::vector<int> args, std::string text = {});

  platform::Canvas& inner_;
};
