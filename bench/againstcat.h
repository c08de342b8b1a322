#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// The folder benchmarks write their files in: QUORVANE_BENCH_DIR, or /tmp.
std::string benchFolder();

// Times `write`, which makes `file`, against `cat` copying the same bytes to
// a file of its own. Which of the two goes first changes every iteration, and
// both always make a new file (the old one is removed beforehand, untimed):
// whichever runs second would otherwise also pay for the pages the first
// left unwritten, or for freeing a file it replaces. The time shown is the
// writing's; the counters give both, as NAME_ms and cat_ms, and their ratio,
// file_per_cat, over the whole run.
void timeAgainstCat(benchmark::State& state, const std::string& file,
                    const std::function<bool()>& write, const std::string& name);
