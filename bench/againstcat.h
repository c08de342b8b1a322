#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// The folder benchmarks write their files in: QUORVANE_BENCH_DIR, or /tmp.
std::string benchFolder();

// Times `write`, which makes `file`, against `cat` copying that file, taken
// in turns so that a busy or quiet spell of a shared machine falls on both
// alike. The time shown is the writing's; the counters give both, as
// NAME_ms and cat_ms, and their ratio, file_per_cat, over the whole run.
void timeAgainstCat(benchmark::State& state, const std::string& file,
                    const std::function<bool()>& write, const std::string& name);
