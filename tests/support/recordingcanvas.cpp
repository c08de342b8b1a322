/*
 * Writes down each drawing call and pixel read with the current pen, brush and font, then passes
 * it on to the wrapped canvas, so the picture and the colours read back are real. Text
 * measurements are passed on without a record.
 */
#include "recordingcanvas.h"

std::vector<RecordingCanvas::Call> RecordingCanvas::only(const std::string& op) const {
  std::vector<Call> result;
  for (const auto& call : calls) {
    if (call.op == op) result.push_back(call);
  }
  return result;
}

// Callers set the tools on this wrapper, and the inner canvas gets them only here. Each forwarded
// call needs this first, text measuring too, since the size depends on the font.
void RecordingCanvas::sync() {
  inner_.pen = pen;
  inner_.brush = brush;
  inner_.font = font;
}

void RecordingCanvas::record(std::string op, std::vector<int> args, std::string text) {
  calls.push_back({std::move(op), std::move(args), std::move(text), pen, brush, font});
}

void RecordingCanvas::moveTo(int x, int y) {
  record("moveTo", {x, y});
  sync();
  inner_.moveTo(x, y);
}

void RecordingCanvas::lineTo(int x, int y) {
  record("lineTo", {x, y});
  sync();
  inner_.lineTo(x, y);
}

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) {
  record("ellipse", {x1, y1, x2, y2});
  sync();
  inner_.ellipse(x1, y1, x2, y2);
}

void RecordingCanvas::polygon(std::span<const platform::Point> points) {
  std::vector<int> args;
  // Flattened to pairs: the points (1, 2) and (3, 4) are recorded as 1, 2, 3, 4.
  for (const platform::Point& p : points) args.insert(args.end(), {p.x, p.y});
  record("polygon", std::move(args));
  sync();
  inner_.polygon(points);
}

void RecordingCanvas::fillRect(const platform::Rect& r) {
  record("fillRect", {r.left, r.top, r.right, r.bottom});
  sync();
  inner_.fillRect(r);
}

int RecordingCanvas::textWidth(const std::string& text) {
  sync();
  return inner_.textWidth(text);
}

int RecordingCanvas::textHeight(const std::string& text) {
  sync();
  return inner_.textHeight(text);
}

void RecordingCanvas::textOut(int x, int y, const std::string& text) {
  record("textOut", {x, y}, text);
  sync();
  inner_.textOut(x, y, text);
}

platform::Color RecordingCanvas::pixel(int x, int y) {
  record("pixel", {x, y});
  sync();
  return inner_.pixel(x, y);
}
