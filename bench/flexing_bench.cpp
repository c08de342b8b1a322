// The flexing model at order 21, the largest order users reach: a pinch flex
// against the 1/60 s of a frame it shares with its redraw, the Tuckerman
// traverse against its 1 ms, and opening a flexagon and finding the shortest
// way to a state for a sense of the rest. Each reports its share of the time
// it may take, measured in the same run on the thread's processor time: on
// a shared machine the wall clock also counts the time other programs ran.
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "flexing/flexsession.h"
#include "flexing/pinchflex.h"
#include "templates/templatecases.h"

namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr double traverseSeconds = 0.001;

std::vector<FlexSession> order21Sessions(int count) {
  std::vector<FlexSession> sessions;
  for (const MapCase& m : sampledMaps(21, count, 21)) {
    sessions.emplace_back();
    openFlexSession(m.code, m.order, false, sessions.back());
  }
  return sessions;
}

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Work>
void timeShare(benchmark::State& state, double allowed, const char* counter, Work work) {
  const double start = threadSeconds();
  std::size_t next = 0;
  for (auto _ : state) work(next++);
  const double elapsed = threadSeconds() - start;
  state.counters[counter] = elapsed / static_cast<double>(state.iterations()) / allowed;
}

// Pinches at every position of the traverses, in turn.
void BM_Order21PinchFlex(benchmark::State& state) {
  std::vector<std::pair<const LeafBand*, FlexPosition>> pinches;
  static const std::vector<FlexSession> sessions = order21Sessions(8);
  for (const FlexSession& session : sessions) {
    FlexPosition at = session.start;
    for (Flex flex : traverseFromHere(session).flexes) {
      if (flex == Flex::Pinch) pinches.push_back({&session.flexagon.band, at});
      traverseStep(session.flexagon.band, at);
    }
  }
  FlexState out;
  timeShare(state, frameSeconds, "frame_share", [&](std::size_t i) {
    const auto& [band, at] = pinches[i % pinches.size()];
    benchmark::DoNotOptimize(pinchFlex(*band, at.state, at.corner, out));
  });
}

void BM_Order21Traverse(benchmark::State& state) {
  static const std::vector<FlexSession> sessions = order21Sessions(8);
  timeShare(state, traverseSeconds, "budget_share", [&](std::size_t i) {
    const FlexSession& session = sessions[i % sessions.size()];
    benchmark::DoNotOptimize(tuckermanTraverse(session.flexagon.band, session.start).pinches);
  });
}

void BM_Order21OpenFlexagon(benchmark::State& state) {
  const std::vector<MapCase> maps = sampledMaps(21, 8, 21);
  FlexSession session;
  timeShare(state, frameSeconds, "frame_share", [&](std::size_t i) {
    const MapCase& m = maps[i % maps.size()];
    benchmark::DoNotOptimize(openFlexSession(m.code, m.order, false, session));
  });
}

// From the start to the last state the traverse meets.
void BM_Order21ShortestSequence(benchmark::State& state) {
  static const std::vector<FlexSession> sessions = order21Sessions(8);
  timeShare(state, frameSeconds, "frame_share", [&](std::size_t i) {
    const FlexSession& session = sessions[i % sessions.size()];
    benchmark::DoNotOptimize(shortestSequenceTo(session, static_cast<int>(session.states.size())));
  });
}

}  // namespace

BENCHMARK(BM_Order21PinchFlex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Order21Traverse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Order21OpenFlexagon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Order21ShortestSequence)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
