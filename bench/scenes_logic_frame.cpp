// Engine and framework time of one headless frame of each shipped scene,
// logic only (nothing is rasterised, as in play-throughs): BM_LogicFrame/<scene>, counter ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "GameBoot.h"

namespace {

void LogicFrame(benchmark::State& state, const std::string& scene) {
  engine::Engine* e = benchsupport::LoadScene(state, scene);
  if (!e) return;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(e->Frame().ok());
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  state.counters["ms"] = spent.count() / double(state.iterations());
}

const bool kRegistered = [] {
  for (const std::string& scene : benchsupport::ShippedScenes())
    benchmark::RegisterBenchmark(("BM_LogicFrame/" + scene).c_str(), LogicFrame, scene)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
