// Frame loop overhead, scene loading and prefab instantiation.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchSupport.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/log/GccWarnings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace {

struct Idle : engine::Component {
  int value = 0;
  engine::Ref<engine::GameObject> link;
};

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  benchsupport::SetUpEngine();
  engine::RegisterComponent<Idle>("Idle").Field("value", &Idle::value).Field("link", &Idle::link);
}

// One frame with range(0) active components that do nothing (no camera, so
// the frame's render is a clear); reports heap allocations per frame.
void BM_FrameWithIdleComponents(benchmark::State& state) {
  Setup();
  auto eng = benchsupport::MakeHeadlessEngine();
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("Idle")->AddComponent<Idle>();
  for (int i = 0; i < 10; ++i) (void)eng->Frame();  // warm up
  benchsupport::MeasureFrames(state, *eng);
  benchsupport::ReportPerObject(state);
  engine::World::Get().Reset();
}
BENCHMARK(BM_FrameWithIdleComponents)->Apply(benchsupport::GrowthSizes)->Unit(benchmark::kMicrosecond);

// GCC 12 false positive on inlined "..." + std::string, PR 105329.
ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
nlohmann::json MakeDocument(int count) {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    nlohmann::json o = {{"id", "o" + std::to_string(i)},
                        {"name", "Object " + std::to_string(i)},
                        {"position", {i % 10, i / 10}},
                        {"components",
                         {{{"type", "Idle"}, {"value", i}, {"link", {{"ref", "o" + std::to_string(i / 2)}}}},
                          {{"type", "SpriteRenderer"}, {"sortingOrder", i % 5}}}}};
    objects.push_back(o);
  }
  return {{"objects", objects}};
}
ENGINE_GCC_IGNORE_END

// Building and placing the objects of a scene file of range(0) objects
// (parsing the text is included).
void BM_LoadScene(benchmark::State& state) {
  Setup();
  const std::string text = MakeDocument(static_cast<int>(state.range(0))).dump();
  for (auto _ : state) {
    engine::World& world = engine::World::Get();
    nlohmann::json doc = nlohmann::json::parse(text);
    auto roots = engine::ObjectBuilder::BuildAll(doc, "bench.scene.json");
    if (!roots.ok()) state.SkipWithError(roots.message().c_str());
    engine::Scene* scene = world.BeginSceneReplace("Bench");
    for (auto& r : *roots) world.AddRoot(std::move(r), scene);
    state.PauseTiming();
    world.Reset();
    state.ResumeTiming();
  }
  benchsupport::ReportPerObject(state);
}
BENCHMARK(BM_LoadScene)->Apply(benchsupport::GrowthSizes)->Unit(benchmark::kMillisecond);

// Instantiating a 50-object prefab and destroying it again.
void BM_InstantiateAndDestroyPrefabOf50(benchmark::State& state) {
  Setup();
  engine::World::Get().Reset();
  // GCC 12 false positive on inlined "..." + std::string, PR 105329.
  ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < 49; ++i)
    children.push_back({{"id", "c" + std::to_string(i)},
                        {"name", "Part " + std::to_string(i)},
                        {"components", {{{"type", "Idle"}, {"link", {{"ref", "root"}}}}}}});
  ENGINE_GCC_IGNORE_END
  nlohmann::json doc = {
      {"objects",
       {{{"id", "root"}, {"name", "Prefab"}, {"components", {{{"type", "Idle"}}}}, {"children", children}}}}};
  auto roots = engine::ObjectBuilder::BuildAll(doc, "bench.prefab.json");
  const engine::GameObject& tpl = *(*roots)[0];
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(tpl);
    engine::World::Get().Destroy(copy);
    engine::World::Get().FlushDestroyed();
  }
  engine::World::Get().Reset();
}
BENCHMARK(BM_InstantiateAndDestroyPrefabOf50)->Unit(benchmark::kMicrosecond);

}  // namespace
