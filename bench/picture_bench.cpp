// What the window does with a recorded redraw of 400 cells of order 12: shows
// it on a screen of device pixel ratio 2, and saves it as SVG and as PDF. And
// the same for 400 complete strips of order 14, the largest users show, each
// against its budget: the redraw against the 16.7 ms of a 60 Hz frame
// (frame_share; within half a frame, so a busy neighbour does not cost one),
// the first SVG saved in a process against a repeated one and against the
// 300 ms a save may take (first_budget_share); both in the thread's own time.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QImage>
#include <cstdlib>
#include <ctime>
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
  explicit Recorded(View view, int order = 12) : image(canvasWidth, canvasHeight) {
    image.setRecording(true);
    drawView(&image, benchCatalogue(), prepareView(view, order));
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

// The machine the benchmarks run on is shared: the time this thread ran,
// which counts the kernel's work for it (page faults, copying into files),
// says what a redraw or a save costs where waiting for a core would not.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr double frameSeconds = 1.0 / 60;
constexpr double saveBudgetSeconds = 0.3;

// 400 complete strips of order 14 shown sharp as the window shows them again
// (what it learnt drawing before kept), against a 60 Hz frame.
void BM_ShowOrder14AtRatio2(benchmark::State& state) {
  const Recorded recorded(View::strips, 14);
  QImage screen(canvasWidth * 2, canvasHeight * 2, QImage::Format_RGB32);
  screen.setDevicePixelRatio(2);
  platform::qt::SharpRaster kept;
  kept.draw(recorded.list(), screen);
  double seconds = 0;
  for (auto _ : state) {
    const double start = threadSeconds();
    kept.draw(recorded.list(), screen);
    benchmark::DoNotOptimize(screen.constBits());
    seconds += threadSeconds() - start;
  }
  state.counters["frame_share"] = seconds / static_cast<double>(state.iterations()) / frameSeconds;
}

// The first SVG a process saves of 400 complete strips of order 14 against a
// repeated one, in turns. The first finds no memory the program has used and
// freed before, so every page it writes is a fault; giving the free memory
// back to the system before it (untimed) makes each first save such a one.
void BM_SaveOrder14SvgFirstAgainstRepeated(benchmark::State& state) {
  const Recorded recorded(View::strips, 14);
  platform::pictureHooks().render = platform::qt::renderPicture;
  const platform::Picture picture{&recorded.list(), "Order 14: #1 - #400"};
  const platform::PictureFile file{benchFolder() + "/quorvane-bench-picture.svg"};
  const auto save = [&] {
    const double start = threadSeconds();
    const std::string reason = platform::writePictureFile(picture, file);
    if (!reason.empty()) state.SkipWithError(reason.c_str());
    return threadSeconds() - start;
  };
  double first = 0;
  double repeated = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const double once = save();
    const double again = save();
    first += once;
    repeated += again;
    state.SetIterationTime(once);
  }
  std::remove(file.name.c_str());
  const double runs = static_cast<double>(state.iterations());
  state.counters["first_ms"] = 1000 * first / runs;
  state.counters["repeated_ms"] = 1000 * repeated / runs;
  state.counters["first_per_repeated"] = first / repeated;
  state.counters["first_budget_share"] = first / runs / saveBudgetSeconds;
}

}  // namespace

BENCHMARK(BM_ShowOrder14AtRatio2)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaveOrder14SvgFirstAgainstRepeated)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3);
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
