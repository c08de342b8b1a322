/*
 * Compares a writer's speed with cat's. The writer first runs untimed, and its output, renamed,
 * becomes the source that cat reads. The loop then times both in each iteration and sums their
 * seconds, from which the closing counters are worked out.
 */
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
  // cat copies a file of the writing's bytes made once beforehand, so that it
  // never reads the file being timed.
  const std::string source = file + ".source";
  const std::string copy = file + ".copy";
  std::remove(source.c_str());
  // Renaming frees the name for the timed runs without a second copy of the bytes.
  if (!write() || std::rename(file.c_str(), source.c_str()) != 0) {
    state.SkipWithError("the first write failed");
    return;
  }
  const std::string command = "cat " + source + " > " + copy;
  using Clock = std::chrono::steady_clock;
  const auto timed = [](const auto& run) {
    const auto start = Clock::now();
    const bool ok = run();
    // A steady clock never runs backwards, so -1 can only mean a failed run.
    return ok ? std::chrono::duration<double>(Clock::now() - start).count() : -1.0;
  };
  double writing = 0;
  double copying = 0;
  bool catFirst = false;
  for (auto _ : state) {
    std::remove(file.c_str());
    std::remove(copy.c_str());
    double written = 0;
    double copied = 0;
    const auto copyIt = [&] { copied = timed([&] { return std::system(command.c_str()) == 0; }); };
    if (catFirst) copyIt();
    written = timed(write);
    if (!catFirst) copyIt();
    catFirst = !catFirst;
    if (written < 0) state.SkipWithError("the write failed");
    if (copied < 0) state.SkipWithError("cat failed");
    writing += written;
    copying += copied;
    // Takes effect only where the benchmark is registered with UseManualTime.
    state.SetIterationTime(written);
  }
  for (const std::string& made : {file, source, copy}) std::remove(made.c_str());
  const double runs = static_cast<double>(state.iterations());
  // Seconds become milliseconds per iteration: 0.6 s over 30 runs gives 20.
  state.counters[name + "_ms"] = 1000 * writing / runs;
  state.counters["cat_ms"] = 1000 * copying / runs;
  state.counters["file_per_cat"] = writing / copying;
}
