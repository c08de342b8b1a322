#include "againstcat.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

std::string benchFolder() {
  const char* dir = std::getenv("QUORVANE_BENCH_DIR");
  return dir != nullptr ? dir : "/tmp";
}

void timeAgainstCat(benchmark::State& state, const std::string& file,
                    const std::function<bool()>& write, const std::string& name) {
  const std::string command = "cat " + file + " > " + file + ".copy";
  using Clock = std::chrono::steady_clock;
  double writing = 0;
  double copying = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!write()) state.SkipWithError("the write failed");
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    writing += seconds;
    state.SetIterationTime(seconds);
    state.PauseTiming();
    const auto copyStart = Clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
    copying += std::chrono::duration<double>(Clock::now() - copyStart).count();
    state.ResumeTiming();
  }
  std::remove((file + ".copy").c_str());
  const double runs = static_cast<double>(state.iterations());
  state.counters[name + "_ms"] = 1000 * writing / runs;
  state.counters["cat_ms"] = 1000 * copying / runs;
  state.counters["file_per_cat"] = writing / copying;
}
