// Folding templates of order-21 maps, from the code to the file's bytes on
// disk. The budget is 100 ms a template; `budget_share` says which part of it
// one template takes, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/outputfile.h"
#include "platform/qt/pagedocuments.h"
#include "strips/stripfaces.h"
#include "templates/foldingtemplate.h"
#include "templates/templatepages.h"

namespace {

constexpr double budgetSeconds = 0.1;

// Order-21 maps grown from the order-3 map as generation grows them, each
// face attached at an open walk position picked at random (the same ones on
// every run); the catalogue keeps no map of order 21.
std::vector<TemplateMap> order21Maps(int count) {
  std::mt19937 random(21);
  std::vector<TemplateMap> maps;
  while (static_cast<int>(maps.size()) < count) {
    std::vector<int> marks = {0, 0, 0};
    for (int order = 3; order < 21; ++order) {
      std::vector<int> open;
      for (int p = 0; p < static_cast<int>(marks.size()); ++p) {
        if (marks[p] == 0) open.push_back(p);
      }
      const int p = open[std::uniform_int_distribution<int>(0, open.size() - 1)(random)];
      marks[p] = 1;
      marks.insert(marks.begin() + p + 1, {0, 0, 1});
    }
    MapCode code = 0;
    for (int mark : marks) code = code << 1 | static_cast<MapCode>(mark);
    StripFaces s;
    if (buildStripFaces(code, 21, s)) {
      maps.push_back({"#" + std::to_string(maps.size() + 1) + " (n=21)", code, 21, true});
    }
  }
  return maps;
}

std::string benchFolder() {
  const char* folder = std::getenv("QUORVANE_BENCH_DIR");
  return folder != nullptr ? folder : "/tmp";
}

enum class Output { layout, pdf, svg };

void BM_Order21Template(benchmark::State& state, Output output) {
  const std::vector<TemplateMap> maps = order21Maps(16);
  const TemplateOptions options{static_cast<double>(state.range(0)), 0};
  const std::string file = benchFolder() + "/quorvane-bench-template";
  const auto format = output == Output::svg ? platform::PageFormat::Svg : platform::PageFormat::Pdf;
  std::size_t next = 0;
  double sheets = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const FoldingTemplate t = makeFoldingTemplate(maps[next++ % maps.size()], options);
    sheets += t.sheets;
    if (output == Output::layout) {
      benchmark::DoNotOptimize(t.pieces.data());
      continue;
    }
    auto document = platform::qt::makePageDocument(format, {t.paper().widthMm, t.paper().heightMm},
                                                   "Folding template");
    drawTemplate(t, *document);
    const std::string bytes = document->finish();
    platform::OutputFile out(file);
    if (out.error() != 0 || platform::writeAll(out.fd(), bytes.data(), bytes.size()) != 0 ||
        out.commit() != 0) {
      state.SkipWithError("cannot write the template file");
      break;
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double iterations = static_cast<double>(state.iterations());
  state.counters["budget_share"] = elapsed.count() / iterations / budgetSeconds;
  state.counters["sheets"] = sheets / iterations;
  std::remove(file.c_str());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Order21Template, layout, Output::layout)
    ->Arg(40)
    ->Arg(150)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Order21Template, pdf_file, Output::pdf)
    ->Arg(10)
    ->Arg(40)
    ->Arg(150)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Order21Template, svg_file, Output::svg)
    ->Arg(40)
    ->Arg(150)
    ->Unit(benchmark::kMillisecond);
