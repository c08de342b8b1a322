// A full redraw of the viewer grid on the image canvas: 400 cells of order 12,
// as maps with nodes and as complete strips with centre lines and lines; the
// same redraw recorded as a display list, which the window keeps to show it
// sharp and to save and print it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "benchsetup.h"
#include "drawingsetup.h"
#include "platform/qt/imagecanvas.h"
#include "viewer/viewmaps.h"

namespace {

// The canvas the paint box draws on: drawing alone, or recording as in the window.
struct Surface {
  Surface(bool recorded, long& drawnCalls) : image(canvasWidth, canvasHeight) {
    image.onDrawn = [&drawnCalls] { ++drawnCalls; };
    image.setRecording(recorded);
  }
  void redraw(const ViewState& view) { drawView(&image, benchCatalogue(), view); }
  platform::qt::ImageCanvas image;
};

// With `fresh`, every redraw gets a canvas of its own, so nothing learnt from
// the redraw before helps it: the first View after the program starts.
void BM_Redraw400(benchmark::State& state, View view, bool fresh, bool recorded) {
  const ViewState shown = prepareView(view);
  // The paint box's own hook is a flag and a scheduled copy; count instead.
  long drawnCalls = 0;
  auto surface = std::make_unique<Surface>(recorded, drawnCalls);
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      surface = std::make_unique<Surface>(recorded, drawnCalls);
      state.ResumeTiming();
    }
    surface->redraw(shown);
    // The redraw ends where the picture is handed on as a whole.
    benchmark::DoNotOptimize(surface->image.image().constBits());
  }
  state.counters["canvas calls"] =
      benchmark::Counter(static_cast<double>(drawnCalls), benchmark::Counter::kAvgIterations);
  if (recorded) {
    state.counters["commands"] =
        static_cast<double>(surface->image.displayList().commands().size());
  }
}

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The cost of recording: redraws alone and recorded in turns, each timed on
// the thread's own clock, so that other work on the machine weighs on both
// alike. `recorded_per_alone` is the ratio of their medians.
void BM_RecordingCost(benchmark::State& state, View view) {
  const ViewState shown = prepareView(view);
  long drawnCalls = 0;
  Surface alone(false, drawnCalls);
  Surface recorded(true, drawnCalls);
  std::vector<double> aloneTimes;
  std::vector<double> recordedTimes;
  for (auto _ : state) {
    for (Surface* surface : {&alone, &recorded}) {
      const double start = threadSeconds();
      surface->redraw(shown);
      benchmark::DoNotOptimize(surface->image.image().constBits());
      (surface == &recorded ? recordedTimes : aloneTimes).push_back(threadSeconds() - start);
    }
  }
  auto median = [](std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
  };
  state.counters["alone_ms"] = 1000 * median(aloneTimes);
  state.counters["recorded_ms"] = 1000 * median(recordedTimes);
  state.counters["recorded_per_alone"] = median(recordedTimes) / median(aloneTimes);
}

}  // namespace

BENCHMARK_CAPTURE(BM_RecordingCost, maps_with_nodes, View::maps)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(4);
BENCHMARK_CAPTURE(BM_RecordingCost, strips_complete_centre_lines, View::strips)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(4);

// Each view drawn alone and recorded, one after the other, so the two can be
// compared within one run.
BENCHMARK_CAPTURE(BM_Redraw400, maps_with_nodes, View::maps, false, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_Redraw400, maps_with_nodes_recorded, View::maps, false, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_Redraw400, maps_with_nodes_first, View::maps, true, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_Redraw400, strips_complete_centre_lines, View::strips, false, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_Redraw400, strips_complete_centre_lines_recorded, View::strips, false, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_Redraw400, strips_complete_centre_lines_first, View::strips, true, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
