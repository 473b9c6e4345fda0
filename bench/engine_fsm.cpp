// State machines: one frame of 100 to 10,000 running machines, events sent
// between 200 machines, and loading scenes of 100 to 10,000 machines. Heap
// allocations are counted in the steady state (allocs/frame, allocs/event).

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchSupport.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/GccWarnings.h"

namespace {

using nlohmann::json;

void Setup() { benchsupport::SetUpEngine(); }

std::unique_ptr<engine::Engine> MakeEngine() { return benchsupport::MakeHeadlessEngine(); }

// A machine like level content: variables, events, three states; "Run" has
// two actions that update every frame (an int counter and a scale bound to a
// float variable), "Hit" a one-shot action and a transition back.
// GCC 12 false positive on inlined "..." + std::string, PR 105329.
ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
json Machine(int i, int count) {
  return {{"type", "Fsm"},
          {"name", "M"},
          {"events", {"TOGGLE", "DONE"}},
          {"variables",
           {{{"name", "n"}, {"type", "int"}, {"value", i}},
            {{"name", "s"}, {"type", "float"}, {"value", 1.0}},
            {{"name", "next"},
             {"type", "gameObject"},
             {"value", {{"ref", "o" + std::to_string((i + 1) % count)}}}}}},
          {"globalTransitions", {{"DONE", "Run"}}},
          {"states",
           {{{"name", "Run"},
             {"actions",
              {{{"type", "IntAdd"}, {"intVariable", {{"var", "n"}}}, {"add", 1}, {"everyFrame", true}},
               {{"type", "SetScale"}, {"x", {{"var", "s"}}}, {"everyFrame", true}}}},
             {"transitions", {{"TOGGLE", "Hit"}}}},
            {{"name", "Hit"},
             {"actions", {{{"type", "IntAdd"}, {"intVariable", {{"var", "n"}}}, {"add", -1}}}},
             {"transitions", {{"TOGGLE", "Run"}}}},
            {{"name", "Far"},
             {"actions",
              {{{"type", "SendEvent"},
                {"sendEvent", "TOGGLE"},
                {"eventTarget",
                 {{"target", "gameObjectFsm"}, {"gameObject", {{"var", "next"}}}, {"fsmName", "M"}}}}}}}}}};
}
ENGINE_GCC_IGNORE_END
// GCC 12 false positive on inlined "..." + std::string, PR 105329.
ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")

json SceneOf(int count) {
  json objects = json::array();
  for (int i = 0; i < count; ++i)
    objects.push_back({{"id", "o" + std::to_string(i)},
                       {"name", "Machine " + std::to_string(i)},
                       {"position", {i % 20, i / 20}},
                       {"components", {Machine(i, count)}}});
  return {{"objects", objects}};
}
ENGINE_GCC_IGNORE_END

std::vector<engine::Fsm*> Place(const json& doc) {
  auto roots = engine::ObjectBuilder::BuildAll(doc, "bench.scene.json");
  if (!roots.ok()) throw std::runtime_error(roots.message());
  std::vector<engine::Fsm*> machines;
  for (auto& r : *roots)
    machines.push_back(engine::World::Get().AddRoot(std::move(r))->GetComponent<engine::Fsm>());
  return machines;
}

// One frame of range(0) machines, each in a state with two every-frame actions.
void BM_FrameOfMachines(benchmark::State& state) {
  Setup();
  engine::World::Get().Reset();
  auto eng = MakeEngine();
  std::vector<engine::Fsm*> machines = Place(SceneOf(static_cast<int>(state.range(0))));
  for (int i = 0; i < 10; ++i) (void)eng->Frame();  // started and warm
  const int counted = machines[0]->FindVariable("n")->GetInt();
  if (machines[0]->activeStateName() != "Run" || counted != 11) {
    state.SkipWithError("machines are not running their every-frame actions");
    return;
  }
  benchsupport::MeasureFrames(state, *eng);
  benchsupport::ReportPerObject(state);
  engine::World::Get().Reset();
}
BENCHMARK(BM_FrameOfMachines)->Apply(benchsupport::GrowthSizes)->Unit(benchmark::kMicrosecond);

// 10,000 events, each sent from one machine to the next one of 200; every
// event is a transition (exit and enter hooks run).
void EventsBetweenMachines(benchmark::State& state, bool byName) {
  Setup();
  engine::World::Get().Reset();
  auto eng = MakeEngine();
  std::vector<engine::Fsm*> machines = Place(SceneOf(200));
  (void)eng->Frame();
  std::vector<engine::FsmEventTarget> targets;
  for (size_t i = 0; i < machines.size(); ++i) {
    engine::Fsm* next = machines[(i + 1) % machines.size()];
    targets.push_back(byName ? engine::FsmEventTarget::MachineOn(next->gameObject(), "M")
                             : engine::FsmEventTarget::Machine(next));
  }
  const engine::FsmEventId toggle = engine::FsmEventId::Intern("TOGGLE");
  long long events = 0;
  const long long before = benchsupport::g_allocations.load();
  for (auto _ : state) {
    for (int e = 0; e < 10000; ++e) {
      const size_t i = static_cast<size_t>(e) % machines.size();
      machines[i]->SendEventTo(targets[i], toggle);
    }
    events += 10000;
  }
  if (machines[0]->activeStateName() != "Run" && machines[0]->activeStateName() != "Hit")
    state.SkipWithError("events did not reach the machines");
  state.counters["allocs/event"] =
      static_cast<double>(benchsupport::g_allocations.load() - before) / static_cast<double>(events);
  state.SetItemsProcessed(events);
  engine::World::Get().Reset();
}
void BM_10000EventsToMachineComponents(benchmark::State& state) { EventsBetweenMachines(state, false); }
void BM_10000EventsToMachinesByName(benchmark::State& state) { EventsBetweenMachines(state, true); }
BENCHMARK(BM_10000EventsToMachineComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_10000EventsToMachinesByName)->Unit(benchmark::kMicrosecond);

// 10,000 events through a SendEvent action: machine i enters "Far", whose
// action sends TOGGLE to the next machine found through a variable.
void BM_10000EventsThroughSendEventActions(benchmark::State& state) {
  Setup();
  engine::World::Get().Reset();
  auto eng = MakeEngine();
  std::vector<engine::Fsm*> machines = Place(SceneOf(200));
  (void)eng->Frame();
  long long events = 0;
  for (auto _ : state) {
    for (int e = 0; e < 5000; ++e) {
      engine::Fsm* m = machines[static_cast<size_t>(e) % machines.size()];
      m->SwitchState("Far");  // sends one event to the next machine
      m->SendEvent(engine::FsmEventId::Intern("DONE"));
    }
    events += 10000;
  }
  // Each Far sent TOGGLE on to the next machine, which toggled Run <-> Hit.
  if (machines[1]->activeStateName() != "Run" && machines[1]->activeStateName() != "Hit")
    state.SkipWithError("events did not reach the machines");
  state.SetItemsProcessed(events);
  engine::World::Get().Reset();
}
BENCHMARK(BM_10000EventsThroughSendEventActions)->Unit(benchmark::kMicrosecond);

// Parsing, building, checking and placing a scene of range(0) machines.
void BM_LoadSceneOfMachines(benchmark::State& state) {
  Setup();
  const std::string text = SceneOf(static_cast<int>(state.range(0))).dump();
  for (auto _ : state) {
    engine::World& world = engine::World::Get();
    json doc = json::parse(text);
    auto roots = engine::ObjectBuilder::BuildAll(doc, "bench.scene.json");
    if (!roots.ok()) {
      state.SkipWithError(roots.message().c_str());
      break;
    }
    engine::Scene* scene = world.BeginSceneReplace("Bench");
    for (auto& r : *roots) world.AddRoot(std::move(r), scene);
    state.PauseTiming();
    world.Reset();
    state.ResumeTiming();
  }
  benchsupport::ReportPerObject(state);
}
BENCHMARK(BM_LoadSceneOfMachines)->Apply(benchsupport::GrowthSizes)->Unit(benchmark::kMillisecond);

}  // namespace
