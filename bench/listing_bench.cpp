// Listing to a file and to the screen, against the same generation listing
// nothing and against `cat` writing the same file, all in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "againstcat.h"
#include "benchsetup.h"
#include "catalogue/catalogue.h"

namespace {

constexpr int order = 19;

void BM_ListNone(benchmark::State& state) {
  for (auto _ : state) generateTo(order, true);
}

void BM_ListFile(benchmark::State& state) {
  const std::string file = benchFolder() + "/quorvane-bench-list.out";
  for (auto _ : state) generateTo(order, true, false, nullptr, file);
}

// `cat` writing the list file anew from the page cache, to the same folder.
void BM_CatListFile(benchmark::State& state) {
  const std::string file = benchFolder() + "/quorvane-bench-list.out";
  generateTo(order, true, false, nullptr, file);
  const std::string command = "cat " + file + " > " + file + ".copy";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
  }
  std::remove((file + ".copy").c_str());
}

// The list file against `cat`, taken in turns so that a busy or quiet spell
// of a shared machine falls on both alike. The time shown is the list file's;
// the counters give both and their ratio over the whole run.
void BM_ListFileAgainstCat(benchmark::State& state) {
  const std::string file = benchFolder() + "/quorvane-bench-list.out";
  generateTo(order, true, false, nullptr, file);
  timeAgainstCat(
      state, file,
      [&] {
        generateTo(order, true, false, nullptr, file);
        return true;
      },
      "file");
}

// The log grows by 4.8 million lines a run: every run starts with an empty one.
void BM_ListScreen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto log = std::make_unique<platform::Memo>("tty1", platform::Bounds{});
    readListingLines(*log);
    state.ResumeTiming();
    generateTo(order, true, false, log.get());
    state.PauseTiming();
    log.reset();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_ListNone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CatListFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListFileAgainstCat)->Unit(benchmark::kMillisecond)->Iterations(30)->UseManualTime();
BENCHMARK(BM_ListScreen)->Unit(benchmark::kMillisecond)->Iterations(5);
