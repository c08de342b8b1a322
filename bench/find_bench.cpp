// Find map: a code found by binary search against a linear scan of the
// order, and a strip found over a whole order by its digits alone against
// building and normalising every strip with its faces, and the whole command.
// Order 19 throughout; compare the ratios of one run.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "benchsetup.h"
#include "catalogue/canonicalcode.h"
#include "catalogue/catalogue.h"
#include "catalogue/maplocation.h"
#include "platform/application.h"
#include "strips/normalisation.h"
#include "strips/stripfaces.h"
#include "strips/stripsearch.h"
#include "viewer/findmap.h"

namespace {

constexpr int order = 19;
constexpr int bits = codeBits(order);

const Catalogue& generateOnce() {
  static bool generated = false;
  if (!generated) generateTo(order, true);
  generated = true;
  return benchCatalogue();
}

// Readings of random maps of the order: turned and reversed at random.
std::vector<MapCode> randomReadings(int count) {
  const int* orderLast = benchCatalogue().orderLast;
  const MapCode* mapTable = benchCatalogue().mapTable.get();
  std::mt19937_64 random(19);
  std::uniform_int_distribution<int> index(orderLast[order - 1] + 1, orderLast[order]);
  std::uniform_int_distribution<int> turn(0, bits - 1);
  std::vector<MapCode> readings;
  for (int i = 0; i < count; ++i) {
    MapCode code = mapTable[index(random)];
    const int s = turn(random);
    if (s != 0) code = ((code >> s) | (code << (bits - s))) & ((MapCode{1} << bits) - 1);
    if ((i & 1) != 0) code = reverseBits(code, bits - 1);
    readings.push_back(code);
  }
  return readings;
}

void BM_FindCode(benchmark::State& state) {
  const Catalogue& catalogue = generateOnce();
  const std::vector<MapCode> readings = randomReadings(4096);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(locateCode(catalogue, readings[i++ % readings.size()], bits));
  }
}
BENCHMARK(BM_FindCode)->Unit(benchmark::kMicrosecond);

// The same with the largest reading looked for one map after the other.
void BM_FindCodeByLinearScan(benchmark::State& state) {
  const int* orderLast = generateOnce().orderLast;
  const MapCode* mapTable = benchCatalogue().mapTable.get();
  const std::vector<MapCode> readings = randomReadings(64);
  std::size_t i = 0;
  for (auto _ : state) {
    const MapCode canonical = canonicalCode(readings[i++ % readings.size()], bits);
    int found = 0;
    for (int index = orderLast[order - 1] + 1; index <= orderLast[order] && found == 0; ++index) {
      if (mapTable[index] == canonical) found = index;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindCodeByLinearScan)->Unit(benchmark::kMicrosecond);

// A strip that many maps of order 19 share: that of the order's first map.
StripText firstMapsStrip() {
  const Catalogue& catalogue = benchCatalogue();
  StripFaces s;
  buildStripFaces(catalogue.mapTable[catalogue.orderLast[order - 1] + 1], order, s);
  normaliseStrip(s, order);
  StripText strip{order, 0, {}, {}};
  for (int k = 0; k < order; ++k) strip.digits = (strip.digits << 1) | s.strip[k];
  return strip;
}

void BM_FindStripOverTheOrder(benchmark::State& state) {
  const Catalogue& catalogue = generateOnce();
  const StripText strip = firstMapsStrip();
  std::size_t found = 0;
  for (auto _ : state) found = searchStrip(catalogue, strip, [](double) {}).matches.size();
  state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_FindStripOverTheOrder)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

// The same search on one thread, as it runs when the other cores are busy,
// in that thread's processor time; budget_share is its time against the
// half second it may take then.
void BM_FindStripOnOneThread(benchmark::State& state) {
  const Catalogue& catalogue = generateOnce();
  const StripText strip = firstMapsStrip();
  for (auto _ : state) {
    benchmark::DoNotOptimize(searchStrip(
                                 catalogue, strip, [](double) {}, 1)
                                 .matches.size());
  }
  state.counters["budget_share"] = benchmark::Counter(
      0.5, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FindStripOnOneThread)->Unit(benchmark::kMillisecond)->MinTime(2);

// Every strip built with its faces and normalised, as the viewer does.
void BM_FindStripByBuildingEveryStrip(benchmark::State& state) {
  const int* orderLast = generateOnce().orderLast;
  const MapCode* mapTable = benchCatalogue().mapTable.get();
  const StripText strip = firstMapsStrip();
  for (auto _ : state) {
    int found = 0;
    for (int index = orderLast[order - 1] + 1; index <= orderLast[order]; ++index) {
      StripFaces s;
      buildStripFaces(mapTable[index], order, s);
      if (normaliseStrip(s, order).mask == strip.digits) ++found;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindStripByBuildingEveryStrip)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

// The command's search as the user gives it: the text read, every map of
// the order searched with the busy mode and its progress reported, and the
// lines it has to say written to a log, as the user's would be.
void BM_FindMapByStrip(benchmark::State& state) {
  const Catalogue& catalogue = generateOnce();
  const StripText strip = firstMapsStrip();
  std::string digits;
  for (int k = order - 1; k >= 0; --k) digits += ((strip.digits >> k) & 1) != 0 ? '1' : '0';
  platform::Memo log("tty1", platform::Bounds{});
  for (auto _ : state) {
    const platform::BusyScope busy;
    const FindOutcome outcome =
        findMapText(catalogue, digits, [](double fraction, const std::string& caption) {
          platform::application().progress(fraction, caption);
        });
    for (const std::string& line : outcome.lines) log.add(line);
  }
}
BENCHMARK(BM_FindMapByStrip)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
