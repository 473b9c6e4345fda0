#pragma once
// Set-up shared by the benchmarks: the engine's types and resource root, and
// a headless engine over a fresh world and clocks.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"
#include "engine/loop/Engine.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace benchsupport {

// Sets the heap up as the game does, registers the engine's types, points
// resources at the source tree and reads the sorting layers, once.
inline void SetUpEngine() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::TuneHeap();
  engine::RegisterEngineTypes();
  engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
  if (engine::Status s = engine::SortingLayers::LoadFromResources(); !s.ok())
    std::fprintf(stderr, "%s\n", s.message().c_str());
}

// Empties the world and resets input and clocks, then makes a headless engine
// with a screen of width x height.
inline std::unique_ptr<engine::Engine> MakeHeadlessEngine(int width = 64, int height = 64) {
  SetUpEngine();
  engine::World::Get().Reset();
  engine::Input::Reset();
  engine::Time::Reset();
  engine::PlatformSettings s;
  s.headless = true;
  s.screenWidth = width;
  s.screenHeight = height;
  engine::Screen::SetSize(width, height);
  return std::make_unique<engine::Engine>(engine::HeadlessBackend::Create(s), s.fixedDelta);
}

// A UI rectangle under `parent`, anchored and pivoted at its bottom left.
inline engine::GameObject* AddRect(engine::GameObject* parent, const char* name, engine::Rect r) {
  auto owned = engine::GameObject::CreateDetached(name, true);
  auto* rt = static_cast<engine::RectTransform*>(owned->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({r.x, r.y});
  rt->SetSizeDelta({r.width, r.height});
  return parent->AdoptChild(std::move(owned));
}

// Runs one frame per iteration and reports the heap allocations per frame.
inline void MeasureFrames(benchmark::State& state, engine::Engine& eng) {
  const long long before = g_allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(eng.Frame().ok());
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames ? frames : 1);
}

// How many hits the current event system's raycasters find under the screen
// point `p` (0 without an event system).
inline double HitsAt(engine::Vec2 p) {
  engine::EventSystem* es = engine::EventSystem::current();
  if (!es) return 0;
  engine::PointerEventData data(es);
  data.position = p;
  std::vector<engine::RaycastResult> hits;
  es->RaycastAll(data, hits);
  return static_cast<double>(hits.size());
}

// Object counts of the growth benchmarks, as range(0).
inline void GrowthSizes(benchmark::internal::Benchmark* b) {
  b->ArgName("objects")->Arg(100)->Arg(1000)->Arg(10000);
}

// The time per object of a benchmark over range(0) objects ("per_object",
// seconds), so growth shows as the cost per object at each size.
inline void ReportPerObject(benchmark::State& state) {
  state.counters["per_object"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace benchsupport
