// What the window does with a recorded redraw of 400 cells of order 12: shows
// it on a screen of device pixel ratio 2, and saves it as SVG and as PDF.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "benchsetup.h"
#include "drawingsetup.h"
#include "platform/picture.h"
#include "platform/qt/imagecanvas.h"
#include "platform/qt/picturerender.h"
#include "platform/qt/sharpraster.h"
#include "viewer/viewmaps.h"

namespace {

// Draws the view once, recorded, and keeps the recording.
struct Recorded {
  explicit Recorded(View view) : image(canvasWidth, canvasHeight) {
    image.setRecording(true);
    drawView(&image, benchCatalogue(), prepareView(view));
  }
  const platform::DisplayList& list() const { return image.displayList(); }
  platform::qt::ImageCanvas image;
};

// As the window keeps it, what was learnt drawing before helps; `fresh`
// starts anew each time, as the first view on a screen does.
void BM_ShowAtRatio2(benchmark::State& state, View view, bool fresh) {
  const Recorded recorded(view);
  QImage screen(canvasWidth * 2, canvasHeight * 2, QImage::Format_RGB32);
  screen.setDevicePixelRatio(2);
  platform::qt::SharpRaster kept;
  for (auto _ : state) {
    platform::qt::SharpRaster anew;
    (fresh ? anew : kept).draw(recorded.list(), screen);
    benchmark::DoNotOptimize(screen.constBits());
  }
}

std::string benchFolder() {
  const char* dir = std::getenv("QUORVANE_BENCH_DIR");
  return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

// The whole of "Save picture...", from the display list to the file in place.
void BM_Save(benchmark::State& state, View view, const char* extension) {
  const Recorded recorded(view);
  platform::pictureHooks().render = platform::qt::renderPicture;
  const platform::Picture picture{&recorded.list(), "Order 12: #1 - #400"};
  const platform::PictureFile file{benchFolder() + "/quorvane-bench-picture." + extension};
  for (auto _ : state) {
    const std::string reason = platform::writePictureFile(picture, file);
    if (!reason.empty()) state.SkipWithError(reason.c_str());
  }
  std::remove(file.name.c_str());
}

}  // namespace

BENCHMARK_CAPTURE(BM_ShowAtRatio2, maps_with_nodes, View::maps, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowAtRatio2, maps_with_nodes_first, View::maps, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowAtRatio2, strips_complete_centre_lines, View::strips, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowAtRatio2, strips_complete_centre_lines_first, View::strips, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, maps_with_nodes_svg, View::maps, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, maps_with_nodes_pdf, View::maps, "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, strips_complete_centre_lines_svg, View::strips, "svg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, strips_complete_centre_lines_pdf, View::strips, "pdf")
    ->Unit(benchmark::kMillisecond);
