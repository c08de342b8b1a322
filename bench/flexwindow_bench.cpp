// The Flexagon window at order 21, the largest order users reach: a pinch
// flex and the redraw of the window's surface that shows it, against the
// 1/60 s of a frame. The redraw is the one the window makes (onto the image
// canvas, recording the picture), and at device pixel ratio 2 also the sharp
// drawing a HiDPI screen shows. Measured on the thread's processor time, as
// shares of the frame, in one run: a shared machine's wall clock also counts
// other programs.
#include <benchmark/benchmark.h>

#include <QImage>
#include <ctime>
#include <vector>

#include "platform/qt/imagecanvas.h"
#include "platform/qt/sharpraster.h"
#include "viewer/flexview.h"
#include "viewer/flexwindow.h"

namespace {

constexpr double frameSeconds = 1.0 / 60;
// The window's surface below its buttons, as the form makes it.
constexpr int surfaceWidth = 1164;
constexpr int surfaceHeight = 705;

// Maps of order 21 as the catalogue cannot hold them: built from order 3 by
// adding ears at spread positions.
std::vector<MapCode> order21Codes() {
  return {01252525252524777777, 06545751572363457463, 07646713476256362647};
}

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<FlexWindowModel> openWindows() {
  std::vector<FlexWindowModel> models;
  for (MapCode code : order21Codes()) {
    FlexWindowModel model;
    model.animate = false;
    if (openFlexWindow(model, code, 21, false, "bench")) models.push_back(std::move(model));
  }
  return models;
}

// One step of the traverse (a pinch, or a move to the next corner where the
// flexagon does not open) and the redraw, in turn on each map.
void pinchAndRedraw(benchmark::State& state, int ratio) {
  std::vector<FlexWindowModel> models = openWindows();
  if (models.empty()) {
    state.SkipWithError("no order-21 map folds");
    return;
  }
  platform::qt::ImageCanvas canvas(surfaceWidth, surfaceHeight);
  canvas.setRecording(true);
  platform::qt::SharpRaster sharp;
  QImage screen(surfaceWidth * ratio, surfaceHeight * ratio, QImage::Format_RGB32);
  screen.setDevicePixelRatio(ratio);
  const double start = threadSeconds();
  std::size_t next = 0;
  for (auto _ : state) {
    FlexWindowModel& model = models[next++ % models.size()];
    flexWindowStep(model);
    benchmark::DoNotOptimize(drawFlexView(canvas, model, surfaceWidth, surfaceHeight));
    if (ratio > 1) sharp.draw(canvas.displayList(), screen);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  const double elapsed = threadSeconds() - start;
  state.counters["frame_share"] = elapsed / static_cast<double>(state.iterations()) / frameSeconds;
}

void BM_Order21PinchAndRedraw(benchmark::State& state) { pinchAndRedraw(state, 1); }
void BM_Order21PinchAndRedrawAtRatio2(benchmark::State& state) { pinchAndRedraw(state, 2); }

}  // namespace

BENCHMARK(BM_Order21PinchAndRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Order21PinchAndRedrawAtRatio2)->Unit(benchmark::kMillisecond);
