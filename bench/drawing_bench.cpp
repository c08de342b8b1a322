// A full redraw of the viewer grid on the image canvas: 400 cells of order 12,
// as maps with nodes and as complete strips with centre lines and lines.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "benchsetup.h"
#include "forms/quorvane1.h"
#include "forms/quorvane3.h"
#include "platform/qt/fonts.h"
#include "platform/qt/imagecanvas.h"
#include "platform/qt/runtimefolder.h"
#include "viewer/viewmaps.h"

namespace {

constexpr int canvasWidth = 1048;
constexpr int canvasHeight = 742;

enum class View { maps, strips };

// With `fresh`, every redraw gets a canvas of its own, so nothing learnt from
// the redraw before helps it: the first View after the program starts.
void BM_Redraw400(benchmark::State& state, View view, bool fresh) {
  setUpForms();
  static bool generated = false;
  if (!generated) {
    generateTo(12, true);
    generated = true;
  }
  // The paint box's own hook is a flag and a scheduled copy; count instead.
  long drawnCalls = 0;
  auto newCanvas = [&drawnCalls] {
    auto canvas = std::make_unique<platform::qt::ImageCanvas>(canvasWidth, canvasHeight);
    canvas->onDrawn = [&drawnCalls] { ++drawnCalls; };
    fmain->canvas1.attachCanvas(canvas.get());
    return canvas;
  };
  fmain->canvas1.resized(canvasWidth, canvasHeight);
  auto canvas = newCanvas();

  fparameters->torder.setText("12");
  fparameters->tview.setText("1");
  fparameters->tnumber.setText("400");
  fparameters->sfaces.setChecked(false);
  fparameters->snodes.setChecked(true);
  fparameters->sthin.setChecked(false);
  if (view == View::maps) {
    fparameters->sview.setItemIndex(0);
  } else {
    fparameters->sview.setItemIndex(1);
    fparameters->scomplete.setItemIndex(1);
    fparameters->scenter.setChecked(true);
    fparameters->sshowlines.setChecked(true);
  }

  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      canvas = newCanvas();
      state.ResumeTiming();
    }
    viewMaps();
    // The redraw ends where the picture is handed on as a whole.
    benchmark::DoNotOptimize(canvas->image().constBits());
  }
  state.counters["canvas calls"] =
      benchmark::Counter(static_cast<double>(drawnCalls), benchmark::Counter::kAvgIterations);
  fmain->canvas1.attachCanvas(nullptr);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Redraw400, maps_with_nodes, View::maps, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_Redraw400, maps_with_nodes_first, View::maps, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_Redraw400, strips_complete_centre_lines, View::strips, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_Redraw400, strips_complete_centre_lines_first, View::strips, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// Fonts and images need a Qt application; the offscreen platform needs no display.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::qt::providePrivateRuntimeDir();
  QGuiApplication app(argc, argv);
  platform::qt::installFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
