#include "platform/displaylist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Canvas;
using platform::DisplayList;
using platform::Pen;
using platform::PenMode;

namespace {

// Writes down each drawing call with the settings it ran with.
class CallLog : public Canvas {
 public:
  std::vector<std::string> calls;

  void moveTo(int x, int y) override { add("moveTo", {x, y}); }
  void lineTo(int x, int y) override { add("lineTo", {x, y}, withPen()); }
  void ellipse(int x1, int y1, int x2, int y2) override {
    add("ellipse", {x1, y1, x2, y2}, withPen() + withBrush());
  }
  void polygon(std::span<const platform::Point> points) override {
    std::vector<int> args;
    for (const platform::Point& p : points) args.insert(args.end(), {p.x, p.y});
    add("polygon", args, withPen() + withBrush());
  }
  void fillRect(const platform::Rect& r) override {
    add("fillRect", {r.left, r.top, r.right, r.bottom}, withBrush());
  }
  int textWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }
  int textHeight(const std::string&) override { return font.height + 2; }
  void textOut(int x, int y, const std::string& text) override {
    add("textOut", {x, y},
        " '" + text + "' " + font.name + " " + std::to_string(font.height) + " " +
            std::to_string(font.color) + withBrush());
  }
  platform::Color pixel(int, int) override { return platform::clWhite; }

 private:
  std::string withPen() const {
    return " pen " + std::to_string(pen.color) + "/" + std::to_string(pen.width) + "/" +
           std::to_string(static_cast<int>(pen.mode));
  }
  std::string withBrush() const { return " brush " + std::to_string(brush.color); }
  void add(const std::string& op, std::vector<int> args, const std::string& state = "") {
    std::string call = op;
    for (int a : args) call += " " + std::to_string(a);
    calls.push_back(call + state);
  }
};

// A canvas that draws on a log and on a display list at once, as the image
// canvas does while it records.
class Recording : public CallLog {
 public:
  explicit Recording(int width = 100, int height = 80) : list(width, height) {}
  DisplayList list;

  void moveTo(int x, int y) override {
    list.moveTo(x, y);
    CallLog::moveTo(x, y);
  }
  void lineTo(int x, int y) override {
    list.lineTo(x, y, pen);
    CallLog::lineTo(x, y);
  }
  void ellipse(int x1, int y1, int x2, int y2) override {
    list.ellipse(x1, y1, x2, y2, pen, brush.color);
    CallLog::ellipse(x1, y1, x2, y2);
  }
  void polygon(std::span<const platform::Point> points) override {
    list.polygon(points, pen, brush.color);
    CallLog::polygon(points);
  }
  void fillRect(const platform::Rect& r) override {
    list.fillRect(r, brush.color);
    CallLog::fillRect(r);
  }
  void textOut(int x, int y, const std::string& text) override {
    list.textOut(x, y, text, textWidth(text), textHeight(text), font, brush.color);
    CallLog::textOut(x, y, text);
  }
};

std::vector<std::string> replayed(const DisplayList& list) {
  CallLog log;
  list.replay(log);
  return log.calls;
}

// Pens, brushes and fonts change between the calls the way the drawings
// change them: a line's colour line by line, ellipses with the pen and brush
// left from before, text in another size and colour.
void drawALittleOfEverything(Canvas& c) {
  c.pen = {platform::clBlack, 3, PenMode::Copy};
  c.moveTo(10, 10);
  c.lineTo(20, 10);
  c.pen.color = platform::clLightBlue;
  c.lineTo(20, 20);
  c.pen.color = platform::clBlack;
  c.lineTo(10, 20);
  c.brush.color = platform::clWhite;
  c.ellipse(6, 6, 14, 14);
  c.ellipse(16, 6, 24, 14);
  // A line in another pen between two ellipses in the same one.
  c.pen.color = platform::clSilver;
  c.moveTo(0, 0);
  c.lineTo(5, 5);
  c.pen.color = platform::clBlack;
  c.brush.color = platform::clRed;
  c.ellipse(6, 16, 14, 24);
  c.pen = {platform::clGreen, 1, PenMode::Copy};
  c.lineTo(30, 30);
  c.font.height = 24;
  c.font.color = platform::clWhite;
  c.brush.color = platform::clGreen;
  c.textOut(40, 40, "8,2");
  c.font.setSize(8);
  c.font.color = platform::clBlue;
  c.textOut(40, 60, "3");
  c.brush.color = platform::clSilver;
  c.fillRect({50, 5, 60, 15});
  // Polygons take the pen and brush of the ellipses; their points stay their own.
  const platform::Point triangle[] = {{70, 10}, {90, 10}, {80, 27}};
  c.brush.color = platform::clBlue;
  c.polygon(triangle);
  c.pen.color = platform::clRed;
  const platform::Point square[] = {{70, 40}, {80, 40}, {80, 50}, {70, 50}};
  c.polygon(square);
}

TEST(DisplayList, GivesBackEveryDrawingCallWithItsSettings) {
  Recording canvas;
  drawALittleOfEverything(canvas);
  EXPECT_EQ(replayed(canvas.list), canvas.calls);
}

TEST(DisplayList, KeepsASettingOnlyWhenItChanged) {
  Recording canvas;
  canvas.brush.color = platform::clRed;
  for (int i = 0; i < 10; ++i) canvas.ellipse(i, i, i + 8, i + 8);
  // The brush once, the pen not at all (the list starts with the default pen).
  EXPECT_EQ(canvas.list.commands().size(), 11u);
}

TEST(DisplayList, AFillOfTheWholeSurfaceStartsItAgain) {
  Recording canvas(100, 80);
  drawALittleOfEverything(canvas);
  canvas.calls.clear();
  canvas.moveTo(70, 70);
  canvas.brush.color = platform::clWhite;
  canvas.fillRect({0, 0, 100, 80});
  // A line drawn without a move first starts where the pen was before the fill.
  canvas.pen = {platform::clBlack, 2, PenMode::Copy};
  canvas.lineTo(90, 75);

  EXPECT_LE(canvas.list.commands().size(), 4u);
  EXPECT_EQ(replayed(canvas.list),
            (std::vector<std::string>{"moveTo 70 70", "fillRect 0 0 100 80 brush 16777215",
                                      "lineTo 90 75 pen 0/2/0"}));
}

TEST(DisplayList, ASurfaceThatGrowsIsWhiteWhereItIsNew) {
  Recording canvas(100, 80);
  canvas.brush.color = platform::clRed;
  canvas.fillRect({0, 0, 100, 80});
  canvas.list.resize(50, 40);
  canvas.list.resize(120, 60);
  EXPECT_EQ(canvas.list.width(), 120);
  EXPECT_EQ(canvas.list.height(), 60);
  // What was cut off at 50 x 40 does not come back.
  EXPECT_EQ(replayed(canvas.list),
            (std::vector<std::string>{"fillRect 0 0 100 80 brush 255",
                                      "fillRect 50 0 120 60 brush 16777215",
                                      "fillRect 0 40 120 60 brush 16777215"}));
}

TEST(DisplayList, ItsVersionChangesWithEveryChange) {
  Recording canvas(100, 80);
  std::vector<std::uint64_t> versions{canvas.list.version()};
  canvas.moveTo(1, 1);
  versions.push_back(canvas.list.version());
  // Cleared and drawn again to the same number of commands.
  canvas.fillRect({0, 0, 100, 80});
  versions.push_back(canvas.list.version());
  canvas.fillRect({0, 0, 100, 80});
  versions.push_back(canvas.list.version());
  canvas.list.resize(100, 80);
  versions.push_back(canvas.list.version());
  for (std::size_t i = 1; i < versions.size(); ++i) {
    EXPECT_NE(versions[i], versions[i - 1]) << i;
  }
}

}  // namespace
