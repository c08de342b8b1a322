#include "platform/qt/imagecanvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPen>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using platform::Canvas;
using platform::Color;
using platform::qt::ImageCanvas;
using platform::qt::toQColor;
using platform::qt::toQFont;

namespace {

constexpr int width = 1048;
constexpr int height = 742;

// The canvas as it was first written: a new painter for every call, all of
// its state set afresh. Whatever the canvas keeps between calls or writes
// without Qt must come out the same as this.
class FreshPainterCanvas : public Canvas {
 public:
  FreshPainterCanvas() : image(width, height, QImage::Format_RGB32) { image.fill(Qt::white); }

  QImage image;

  void moveTo(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void lineTo(int x, int y) override {
    QPainter painter(&image);
    preparePen(painter);
    painter.drawLine(x_, y_, x, y);
    x_ = x;
    y_ = y;
  }
  void ellipse(int x1, int y1, int x2, int y2) override {
    QPainter painter(&image);
    preparePen(painter);
    painter.setBrush(toQColor(brush.color));
    painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  }
  void polygon(std::span<const platform::Point> points) override {
    QPainter painter(&image);
    preparePen(painter);
    painter.setBrush(toQColor(brush.color));
    QPolygon shape;
    for (const platform::Point& p : points) shape << QPoint(p.x, p.y);
    painter.drawPolygon(shape);
  }
  void fillRect(const platform::Rect& r) override {
    QPainter painter(&image);
    painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                     toQColor(brush.color));
  }
  int textWidth(const std::string& text) override {
    return QFontMetrics(toQFont(font)).horizontalAdvance(QString::fromStdString(text));
  }
  int textHeight(const std::string&) override { return QFontMetrics(toQFont(font)).height(); }
  void textOut(int x, int y, const std::string& text) override {
    QPainter painter(&image);
    const QFont qfont = toQFont(font);
    painter.setFont(qfont);
    const QFontMetrics metrics(qfont);
    const QString qtext = QString::fromStdString(text);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()),
                     toQColor(brush.color));
    painter.setPen(toQColor(font.color));
    painter.drawText(x, y + metrics.ascent(), qtext);
  }
  Color pixel(int, int) override { return platform::clInvalid; }

 private:
  void preparePen(QPainter& painter) const {
    QPen qpen(toQColor(pen.color));
    qpen.setWidth(pen.width < 1 ? 1 : pen.width);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(qpen);
  }
  int x_ = 0;
  int y_ = 0;
};

constexpr Color palette[] = {platform::clBlack, platform::clRed,    platform::clGreen,
                             platform::clBlue,  platform::clSilver, 0xFFAAAA};

// The same long run of calls on both canvases, chosen from a fixed seed:
// lines of every direction and of the widths the program uses, ellipses of
// the node size everywhere and of other sizes, text and fills, between them
// the state changes a kept painter could carry over.
void drawMixture(Canvas& canvas) {
  std::mt19937 random(12345);
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto colour = [&] { return palette[below(6)]; };
  constexpr int widths[] = {1, 2, 3, 3, 3, 5};

  for (int step = 0; step < 6000; ++step) {
    const int what = below(100);
    canvas.pen.color = colour();
    canvas.pen.width = widths[below(6)];
    canvas.brush.color = colour();
    // Near every edge too, where a shape is cut off.
    const int x = below(width + 40) - 20;
    const int y = below(height + 40) - 20;
    if (what < 70) {
      const int reach = what < 60 ? 60 : 1200;
      canvas.moveTo(x, y);
      canvas.lineTo(x + below(2 * reach + 1) - reach, y + below(2 * reach + 1) - reach);
    } else if (what < 88) {
      canvas.pen.width = 3;
      canvas.ellipse(x, y, x + 8, y + 8);
    } else if (what < 92) {
      // Label sizes, and small ones that Qt draws differently in different places.
      const int side = below(3) == 0 ? 1 + 4 * below(2) : 8 + below(40);
      canvas.ellipse(x, y, x + side, y + side + below(2));
    } else if (what < 96) {
      canvas.font.height = 8 + below(16);
      canvas.font.color = colour();
      canvas.font.bold = below(2) == 1;
      const std::string text = std::to_string(below(1000)) + "," + std::to_string(below(10));
      canvas.textOut(x - canvas.textWidth(text) / 2, y - canvas.textHeight(text) / 2, text);
    } else if (what < 98) {
      canvas.fillRect({x, y, x + below(80), y + below(80)});
    } else {
      const platform::Point triangle[] = {
          {x, y}, {x + below(120) - 60, y + below(120) - 60}, {x + below(120), y + below(60)}};
      canvas.polygon(triangle);
    }
  }
}

int differingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++count;
    }
  }
  return count;
}

}  // namespace

TEST(ImageCanvas, DrawsExactlyWhatAPainterPerCallDraws) {
  ImageCanvas canvas(width, height);
  FreshPainterCanvas reference;
  drawMixture(canvas);
  drawMixture(reference);
  EXPECT_EQ(differingPixels(canvas.image(), reference.image), 0);
}

// The node circle at every place of a grid spanning the image: its pixels are
// written from one recording, so they must not depend on where it lies.
TEST(ImageCanvas, NodeCirclesAreTheSameEverywhere) {
  ImageCanvas canvas(width, height);
  FreshPainterCanvas reference;
  for (Canvas* c : {static_cast<Canvas*>(&canvas), static_cast<Canvas*>(&reference)}) {
    c->pen.width = 3;
    for (int y = 0; y + 8 < height; y += 11) {
      for (int x = (y / 11) % 3; x + 8 < width; x += 13) {
        c->brush.color = (x + y) % 2 == 0 ? platform::clWhite : platform::clRed;
        c->ellipse(x, y, x + 8, y + 8);
      }
    }
  }
  EXPECT_EQ(differingPixels(canvas.image(), reference.image), 0);
}

// The drawing code chooses a colour from the pixel under the next segment, so
// a pixel read between calls must see every call before it.
TEST(ImageCanvas, PixelReadBetweenCallsSeesWhatWasJustDrawn) {
  ImageCanvas canvas(200, 100);
  int drawnCalls = 0;
  canvas.onDrawn = [&drawnCalls] { ++drawnCalls; };

  canvas.pen.width = 3;
  canvas.pen.color = platform::clBlue;
  canvas.moveTo(10, 50);
  canvas.lineTo(150, 50);
  EXPECT_EQ(canvas.pixel(80, 50), platform::clBlue);
  canvas.pen.width = 1;
  canvas.pen.color = platform::clRed;
  canvas.moveTo(80, 10);
  canvas.lineTo(80, 90);
  EXPECT_EQ(canvas.pixel(80, 50), platform::clRed);
  EXPECT_EQ(canvas.pixel(80, 30), platform::clRed);

  canvas.pen.width = 3;
  canvas.pen.color = platform::clBlack;
  canvas.brush.color = platform::clGreen;
  canvas.ellipse(20, 20, 28, 28);
  EXPECT_EQ(canvas.pixel(24, 24), platform::clGreen);
  EXPECT_EQ(canvas.pixel(24, 20), platform::clBlack);

  canvas.brush.color = platform::clSilver;
  canvas.fillRect({100, 60, 110, 70});
  EXPECT_EQ(canvas.pixel(100, 60), platform::clSilver);
  EXPECT_EQ(canvas.pixel(110, 70), platform::clWhite);

  canvas.brush.color = platform::clBlue;
  canvas.font.color = platform::clWhite;
  canvas.textOut(150, 70, "8");
  EXPECT_EQ(canvas.pixel(150, 70), platform::clBlue);

  EXPECT_EQ(canvas.pixel(-1, 0), platform::clInvalid);
  EXPECT_EQ(canvas.pixel(200, 0), platform::clInvalid);

  canvas.textWidth("8");
  canvas.moveTo(0, 0);
  EXPECT_EQ(drawnCalls, 5);
}

// A copy of the picture is a picture of that moment, whichever way later
// shapes are drawn; and a resized canvas goes on drawing.
TEST(ImageCanvas, CopiesAndResizesKeepTheirPixels) {
  ImageCanvas canvas(120, 80);
  const QImage& live = canvas.image();
  canvas.pen.width = 1;
  canvas.moveTo(10, 10);
  canvas.lineTo(40, 10);
  // Copied from a reference held while the painter is open.
  const QImage before = live;

  canvas.pen.width = 3;
  canvas.moveTo(10, 40);
  canvas.lineTo(40, 40);  // a recorded shape
  canvas.pen.width = 1;
  canvas.moveTo(10, 60);
  canvas.lineTo(40, 60);  // drawn by Qt
  EXPECT_EQ(QColor(before.pixel(20, 40)), QColor(Qt::white));
  EXPECT_EQ(QColor(before.pixel(20, 60)), QColor(Qt::white));
  EXPECT_EQ(canvas.pixel(20, 40), platform::clBlack);
  EXPECT_EQ(canvas.pixel(20, 60), platform::clBlack);

  canvas.resize(60, 100);
  EXPECT_EQ(canvas.image().size(), QSize(60, 100));
  EXPECT_EQ(canvas.pixel(20, 10), platform::clBlack);
  EXPECT_EQ(canvas.pixel(20, 90), platform::clWhite);
  canvas.pen.width = 3;
  canvas.pen.color = platform::clRed;
  canvas.moveTo(5, 90);
  canvas.lineTo(50, 90);
  EXPECT_EQ(canvas.pixel(20, 90), platform::clRed);
}
