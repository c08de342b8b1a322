// The Messages window's own work over the largest log it gets, the 16.7
// million lines (1.5 GB of text) of a Generate to order 21 with "Abort at
// limit" off, all in one run: searching it, and saving it against `cat`
// writing the same bytes. A search must stay within a second; saving within
// 1.5 times what `cat` takes (file_per_cat).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "againstcat.h"
#include "benchforms.h"
#include "benchsetup.h"
#include "forms/quorvane2.h"
#include "platform/linesave.h"

namespace {

void fillLog(int order, bool abortAtLimit) {
  resetForms();
  generateTo(order, abortAtLimit, false, &fmessages->tty1);
}

// One search through every line, from the first to the last: a text that is
// not there. Its characters are those of listing lines, so every line is read.
void BM_FindNothing(benchmark::State& state) {
  fillLog(21, false);
  platform::Memo& log = fmessages->tty1;
  for (auto _ : state) {
    log.select({}, {});
    if (log.find({"7777777777777777777777", false}, true) != platform::Memo::FindResult::notFound) {
      state.SkipWithError("found what is not there");
    }
  }
  state.counters["lines"] = static_cast<double>(log.lines.count());
}

// The text a user looks for after such a Generate: a message among the
// listing lines, which the search knows no listing line can hold.
void BM_FindTableLimit(benchmark::State& state) {
  fillLog(21, false);
  platform::Memo& log = fmessages->tty1;
  for (auto _ : state) {
    log.select({}, {});
    if (log.find({"table limit", false}, true) == platform::Memo::FindResult::notFound) {
      state.SkipWithError("the message is not found");
    }
  }
  state.counters["line"] = static_cast<double>(log.selectionStart().line);
}

// Saving the messages against `cat` copying the same bytes, taken in turns
// so that a busy or quiet spell of a shared machine falls on both alike.
void BM_SaveMessagesAgainstCat(benchmark::State& state) {
  fillLog(21, false);
  const std::string file = benchFolder() + "/quorvane-bench-messages.txt";
  timeAgainstCat(
      state, file, [&] { return platform::saveLines(fmessages->tty1.lines, file) == 0; }, "save");
  std::remove(file.c_str());
}

}  // namespace

BENCHMARK(BM_FindNothing)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_FindTableLimit)->Unit(benchmark::kMillisecond);
// An even number of runs, so that each of the two goes first as often.
BENCHMARK(BM_SaveMessagesAgainstCat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

BENCHMARK_MAIN();
