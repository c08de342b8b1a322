#include "platform/picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/qt/formwindow.h"
#include "platform/qt/imagecanvas.h"
#include "platform/qt/paintboxwidget.h"
#include "platform/qt/picturepainter.h"
#include "platform/qt/picturerender.h"
#include "platform/qt/sharpraster.h"
#include "shell/viewcommand.h"
#include "support/files.h"
#include "support/programtest.h"

using platform::qt::ImageCanvas;

namespace {

// Views that draw every kind of call: lines whose colour comes from the
// pixels under them, thin and wide pens, nodes, discs and text.
struct View {
  const char* name;
  std::function<void()> set;
};

void show(int show, int number, bool faces) {
  fparameters->torder.setText("8");
  fparameters->tview.setText("3");
  fparameters->sview.setItemIndex(show);
  fparameters->tnumber.setText(std::to_string(number));
  fparameters->sfaces.setChecked(faces);
}

const View views[] = {
    {"maps with nodes", [] { show(0, 25, false); }},
    {"maps with face numbers", [] { show(0, 4, true); }},
    {"complete strips with centre lines and numbers",
     [] {
       show(1, 2, true);
       fparameters->scomplete.setItemIndex(1);
       fparameters->scenter.setChecked(true);
     }},
    {"thin strip lines, back side",
     [] {
       show(1, 9, true);
       fparameters->sthin.setChecked(true);
       fparameters->sback.setChecked(true);
     }},
};

bool sameImage(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class PictureTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    generate(8);
  }
  // Draws the view on a canvas of the paint box's size, recording or not.
  std::unique_ptr<ImageCanvas> draw(const View& view, bool recording) {
    auto drawn = std::make_unique<ImageCanvas>(fmain->canvas1.width(), fmain->canvas1.height());
    drawn->setRecording(recording);
    fmain->canvas1.attachCanvas(drawn.get(), &drawn->displayList());
    view.set();
    run([] { viewMaps(); });
    fmain->canvas1.attachCanvas(canvas.get());
    return drawn;
  }
};

TEST_F(PictureTest, RecordingChangesNoPixelAndTheListDrawsThemAllAgain) {
  for (const View& view : views) {
    SCOPED_TRACE(view.name);
    const auto alone = draw(view, false);
    const auto recorded = draw(view, true);
    ASSERT_TRUE(sameImage(alone->image(), recorded->image()));

    ImageCanvas again(recorded->image().width(), recorded->image().height());
    recorded->displayList().replay(again);
    EXPECT_TRUE(sameImage(again.image(), recorded->image()));
    EXPECT_TRUE(
        sameImage(platform::qt::pictureImage(recorded->displayList(), 1), recorded->image()));
  }
}

// A pixel something was drawn on; antialiased edges count when they are
// more than half drawn.
bool drawn(QRgb pixel, int threshold) {
  return 255 - qRed(pixel) > threshold || 255 - qGreen(pixel) > threshold ||
         255 - qBlue(pixel) > threshold;
}

// The pixels drawn in one image that have none drawn within a pixel in the other.
int strays(const QImage& from, int fromThreshold, const QImage& in, int inThreshold) {
  int count = 0;
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) {
      if (!drawn(from.pixel(x, y), fromThreshold)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          near = in.valid(x + dx, y + dy) && drawn(in.pixel(x + dx, y + dy), inThreshold);
        }
      }
      if (!near) ++count;
    }
  }
  return count;
}

TEST_F(PictureTest, TheSvgReadBackAgreesWithTheRasterWithinAPixel) {
  platform::PictureFile file{"view.svg"};
  for (const View& view : views) {
    SCOPED_TRACE(view.name);
    const auto recorded = draw(view, true);
    std::string bytes;
    std::string reason;
    ASSERT_TRUE(platform::qt::renderPictureBytes({&recorded->displayList(), fmain->caption()},
                                                 platform::PictureFormat::svg, file, bytes, reason))
        << reason;
    EXPECT_NE(bytes.find("<title>" + fmain->caption() + "</title>"), std::string::npos);

    QSvgRenderer svg(QByteArray::fromStdString(bytes));
    ASSERT_TRUE(svg.isValid());
    const QImage& raster = recorded->image();
    QImage rendered(raster.size(), QImage::Format_RGB32);
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    svg.render(&painter);
    painter.end();

    // Every raster pixel has an SVG pixel beside it, and every pixel the SVG
    // draws more than faintly has a raster pixel beside it.
    EXPECT_EQ(strays(raster, 0, rendered, 0), 0);
    EXPECT_EQ(strays(rendered, 127, raster, 0), 0);
  }
}

// A picture file is written as it is made: it holds exactly the bytes the
// same picture makes in memory, sharp PNG and SVG alike.
TEST_F(PictureTest, TheFileHoldsTheBytesMadeInMemory) {
  const auto recorded = draw(views[2], true);
  const platform::Picture picture{&recorded->displayList(), fmain->caption()};
  const auto installed = platform::pictureHooks().render;
  platform::pictureHooks().render = platform::qt::renderPicture;
  char folder[] = "/tmp/quorvane-picture-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  for (const platform::PictureFile& file :
       {platform::PictureFile{std::string(folder) + "/view.svg"},
        platform::PictureFile{std::string(folder) + "/view.png", 2}}) {
    SCOPED_TRACE(file.name);
    std::string bytes;
    std::string reason;
    ASSERT_TRUE(platform::qt::renderPictureBytes(picture, *platform::pictureFormatOf(file.name),
                                                 file, bytes, reason));
    ASSERT_EQ(platform::writePictureFile(picture, file), "");
    EXPECT_TRUE(readFile(file.name) == bytes);
  }
  platform::pictureHooks().render = installed;
  std::system(("rm -rf " + std::string(folder)).c_str());
}

// The fraction of pixels in which two images differ by more than a quarter
// of a channel's range.
double differing(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
          std::abs(qBlue(p) - qBlue(q)) > 64) {
        ++count;
      }
    }
  }
  return static_cast<double>(count) / (a.width() * a.height());
}

// Stamps stand in for the painter on images: at whole and fractional ratios
// they must draw what it draws, but for the seams where lines meet.
TEST_F(PictureTest, SharpImagesAreWhatThePainterDraws) {
  for (const View& view : views) {
    SCOPED_TRACE(view.name);
    const auto recorded = draw(view, true);
    const platform::DisplayList& list = recorded->displayList();
    for (double ratio : {2.0, 1.5}) {
      SCOPED_TRACE(ratio);
      const QSize size(static_cast<int>(list.width() * ratio),
                       static_cast<int>(list.height() * ratio));
      QImage stamped(size, QImage::Format_RGB32);
      stamped.setDevicePixelRatio(ratio);
      platform::qt::SharpRaster().draw(list, stamped);
      QImage painted(size, QImage::Format_RGB32);
      painted.setDevicePixelRatio(ratio);
      QPainter painter(&painted);
      platform::qt::paintDisplayList(list, painter);
      painter.end();
      EXPECT_LT(differing(stamped, painted), 0.002);
    }
  }
}

// A walk passing a segment again draws it a second time, light blue, the
// other way round; the black beneath must not show along its edges.
TEST(SharpPicture, ALineDrawnOverAgainLeavesNoSeam) {
  platform::DisplayList list(40, 30);
  const platform::Pen black{platform::clBlack, 3, platform::PenMode::Copy};
  const platform::Pen lightBlue{platform::clLightBlue, 3, platform::PenMode::Copy};
  list.moveTo(5, 5);
  list.lineTo(30, 20, black);
  list.lineTo(30, 20, lightBlue);
  list.lineTo(5, 5, lightBlue);
  for (bool stamped : {false, true}) {
    QImage image(80, 60, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    if (stamped) {
      platform::qt::SharpRaster().draw(list, image);
    } else {
      QPainter painter(&image);
      platform::qt::paintDisplayList(list, painter);
    }
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Light blue over white keeps all of the blue; black takes some away.
        EXPECT_EQ(qBlue(image.pixel(x, y)), 255) << stamped << " at " << x << ", " << y;
        drawn += qRed(image.pixel(x, y)) < 255;
      }
    }
    EXPECT_GT(drawn, 100);
  }
}

// The main window as the program makes it. The test runs once on a screen of
// one device pixel per pixel and once (QT_SCALE_FACTOR=2) on one of two.
class PictureWindowTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    window = std::make_unique<platform::qt::FormWindow>(
        *fmain, platform::qt::FormWindow::CloseAction::Quit);
    box = window->findChild<platform::qt::PaintBoxWidget*>("canvas1");
  }
  void TearDown() override {
    window.reset();
    PictureTest::TearDown();
  }
  std::unique_ptr<platform::qt::FormWindow> window;
  platform::qt::PaintBoxWidget* box = nullptr;
};

// Colours an aliased drawing of maps does not have: antialiased edges.
int blendedPixels(const QImage& image) {
  const QRgb pure[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(170, 170, 255)};
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y) | 0xff000000;
      if (std::find(std::begin(pure), std::end(pure), p) == std::end(pure)) ++count;
    }
  }
  return count;
}

TEST_F(PictureWindowTest, ShowsTheDrawingAtTheScreensRatio) {
  ASSERT_NE(box, nullptr);
  window->show();
  QApplication::processEvents();
  views[0].set();
  run([] { fparameters->Button1.click(); });
  QApplication::processEvents();

  const qreal ratio = box->devicePixelRatioF();
  QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage& raster = box->canvas().image();
  if (ratio == 1) {
    // Exactly the pixels the program drew and reads.
    EXPECT_TRUE(sameImage(shown, raster));
    EXPECT_EQ(blendedPixels(shown), 0);
  } else {
    ASSERT_EQ(shown.size(), raster.size() * ratio);
    QImage sharp(shown.size(), QImage::Format_RGB32);
    sharp.setDevicePixelRatio(ratio);
    platform::qt::SharpRaster().draw(box->canvas().displayList(), sharp);
    sharp.setDevicePixelRatio(1);
    shown.setDevicePixelRatio(1);
    EXPECT_TRUE(sameImage(shown, sharp));
    EXPECT_GT(blendedPixels(shown), 1000);
  }
}

}  // namespace
