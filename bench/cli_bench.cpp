// The command line and the Python module at the largest order that lists in
// full: `quorvane-cli list 19 --format csv` against `cat` writing the same
// bytes, and quorvane.codes(19) against the program's own generation of
// order 19. Each pair is taken in turns, the one that goes first changing
// every time, each into a file of its own, so that a busy or quiet spell of
// a shared machine and a warm cache fall on both alike.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "againstcat.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<bool()>& run, bool& ok) {
  const auto start = Clock::now();
  ok = run() && ok;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times `mine` and `theirs` in turns; the time shown is mine's.
void timeInTurns(benchmark::State& state, const std::function<bool(int)>& mine,
                 const std::function<bool(int)>& theirs, const std::string& mineName,
                 const std::string& theirName) {
  double mineTotal = 0;
  double theirTotal = 0;
  int turn = 0;
  for (auto _ : state) {
    bool ok = true;
    double m = 0;
    if (turn % 2 == 0) {
      m = secondsOf([&] { return mine(turn); }, ok);
      theirTotal += secondsOf([&] { return theirs(turn); }, ok);
    } else {
      theirTotal += secondsOf([&] { return theirs(turn); }, ok);
      m = secondsOf([&] { return mine(turn); }, ok);
    }
    if (!ok) state.SkipWithError("a run failed");
    mineTotal += m;
    state.SetIterationTime(m);
    ++turn;
  }
  state.counters[mineName + "_ms"] = 1000 * mineTotal / turn;
  state.counters[theirName + "_ms"] = 1000 * theirTotal / turn;
  state.counters[mineName + "_per_" + theirName] = mineTotal / theirTotal;
}

bool shell(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string numbered(const std::string& base, int turn) {
  return base + "." + std::to_string(turn);
}

// `command FILE` against cat copying the CSV list of order 19 into FILE;
// each run writes a fresh file.
void commandAgainstCat(benchmark::State& state, const std::string& command,
                       const std::string& name) {
  const std::string base = benchFolder() + "/quorvane-bench-list19";
  const std::string reference = base + ".csv";
  if (!shell(std::string(QUORVANE_CLI) + " list 19 --format csv -o " + reference)) {
    state.SkipWithError("the list failed");
  }
  timeInTurns(
      state,
      [&](int turn) {
        const std::string file = numbered(base + ".out", turn);
        std::remove(file.c_str());
        const bool ok = shell(command + " " + file);
        std::remove(file.c_str());
        return ok;
      },
      [&](int turn) {
        const std::string file = numbered(base + ".copy", turn);
        std::remove(file.c_str());
        const bool ok = shell("cat " + reference + " > " + file);
        std::remove(file.c_str());
        return ok;
      },
      name, "cat");
  std::remove(reference.c_str());
}

// Budget: 1.5.
void BM_ListCsvAgainstCat(benchmark::State& state) {
  commandAgainstCat(state, std::string(QUORVANE_CLI) + " list 19 --format csv -o", "csv");
}

// What no list can go below: finding the maps of orders 3 to 19 alone,
// without a record made or a byte written (the file gets the counts).
void BM_GenerationAgainstCat(benchmark::State& state) {
  commandAgainstCat(state, std::string(QUORVANE_CLI) + " count 19 -o", "generate");
}

// A number the command printed into file; negative when it printed none.
double secondsPrinted(const std::string& command, const std::string& file) {
  double seconds = -1;
  if (!shell(command + " > " + file)) return -1;
  FILE* in = std::fopen(file.c_str(), "r");
  if (in == nullptr) return -1;
  if (std::fscanf(in, "%lf", &seconds) != 1) seconds = -1;
  std::fclose(in);
  return seconds;
}

// quorvane.codes(19) in a fresh interpreter (its own time, without the
// interpreter's start and the import) against the program's generation to
// order 19 in a fresh process (its own time too): both take their memory
// new from the system, as they do for a user. Budget: 2.
void BM_PythonCodesAgainstGeneration(benchmark::State& state) {
  const std::string timing = benchFolder() + "/quorvane-bench-codes.time";
  const std::string python =
      std::string("/usr/bin/python3 -c \"import sys, time; sys.path.insert(0, '") +
      QUORVANE_PYTHON_DIR +
      "'); import quorvane; t = time.perf_counter(); c = quorvane.codes(19); "
      "assert len(c) == 3412420; print(time.perf_counter() - t)\"";
  const std::string generation = QUORVANE_GENERATION_ONCE;
  double pythonTotal = 0;
  double generationTotal = 0;
  int turn = 0;
  for (auto _ : state) {
    double codes = 0;
    double generated = 0;
    if (turn % 2 == 0) {
      codes = secondsPrinted(python, timing);
      generated = secondsPrinted(generation, timing);
    } else {
      generated = secondsPrinted(generation, timing);
      codes = secondsPrinted(python, timing);
    }
    if (codes < 0 || generated < 0) state.SkipWithError("a run failed");
    pythonTotal += codes;
    generationTotal += generated;
    state.SetIterationTime(codes);
    ++turn;
  }
  std::remove(timing.c_str());
  state.counters["codes_ms"] = 1000 * pythonTotal / turn;
  state.counters["generate_ms"] = 1000 * generationTotal / turn;
  state.counters["codes_per_generate"] = pythonTotal / generationTotal;
}

}  // namespace

BENCHMARK(BM_ListCsvAgainstCat)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_GenerationAgainstCat)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();
BENCHMARK(BM_PythonCodesAgainstGeneration)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();
BENCHMARK_MAIN();
