// Generation, fast against straightforward, in one run: compare the ratios.
#include <benchmark/benchmark.h>

#include "benchsetup.h"
#include "catalogue/catalogue.h"

namespace {

void BM_Generate(benchmark::State& state, bool straightforward) {
  const int lastOrder = static_cast<int>(state.range(0));
  const bool abortAtLimit = state.range(1) != 0;
  for (auto _ : state) {
    generateTo(lastOrder, abortAtLimit, straightforward);
    benchmark::DoNotOptimize(benchCatalogue().orderLast[lastOrder]);
  }
}

}  // namespace

// Order 19, and order 21 without the abort (order 20 counted in full).
BENCHMARK_CAPTURE(BM_Generate, fast, false)
    ->Args({19, 1})
    ->Args({21, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_Generate, straightforward, true)
    ->Args({19, 1})
    ->Args({21, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

BENCHMARK_MAIN();
