// The entry of the benchmarks that draw, write fonts into documents or open
// windows: they need a Qt application, and the offscreen platform needs no
// display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt/fonts.h"
#include "platform/qt/runtimefolder.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::qt::providePrivateRuntimeDir();
  QApplication app(argc, argv);
  platform::qt::installFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
