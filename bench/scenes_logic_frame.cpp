// Engine and framework time of one headless frame of each shipped scene,
// logic only (nothing is rasterised, as in play-throughs): frame_ms.

#include <benchmark/benchmark.h>

#include <chrono>

#include "GameBoot.h"

namespace {

void BM_LogicFrame(benchmark::State& state) {
  const std::string& scene = benchsupport::ShippedScenes()[size_t(state.range(0))];
  engine::Engine* e = benchsupport::LoadScene(state, scene);
  if (!e) return;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(e->Frame().ok());
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  state.SetLabel(scene);
  state.counters["frame_ms"] = spent.count() / double(state.iterations());
}
BENCHMARK(BM_LogicFrame)
    ->DenseRange(0, int(benchsupport::ShippedScenes().size()) - 1)
    ->ArgName("scene")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
