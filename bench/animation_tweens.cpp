// Advancing tweens and animators by one frame, with heap allocations per
// frame (the steady state should make none).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "engine/EngineTypes.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"

namespace {

// Two benchmarks step the animation systems by a fixed 1/60 s and report heap allocations per
// frame. Both empty the shared world, build their objects, advance some frames untimed, read the
// global allocation counter and then time one advance per iteration. The counter's growth divided
// by the iterations is the result, so the counter has to be read after the warm-up and before the
// timed loop.
void Setup() { benchsupport::SetUpEngine(); }

// 1,000 endless tweens on 250 objects: local x, scale, rotation and sprite alpha.
void BM_AdvanceTweens(benchmark::State& state) {
  Setup();
  engine::World::Get().Reset();
  engine::Tweens::KillAll();
  for (int i = 0; i < 250; ++i) {
    engine::GameObject* go = engine::GameObject::Create("T");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    engine::Transform& t = *go->transform();
    // Durations run from 0.5 s (i = 0) to 2.99 s (i = 249), so the tweens of different objects do
    // not all reach the end of a loop in the same frame.
    const float d = 0.5f + 0.01f * static_cast<float>(i);
    engine::Tweens::MoveLocalX(t, 3, d).SetEase(engine::Ease::OutBack).SetLoops(-1, true);
    engine::Tweens::Scale(t, {2, 2, 1}, d).SetEase(engine::Ease::OutQuart).SetLoops(-1, true);
    engine::Tweens::Rotate(t, 90, d).SetEase(engine::Ease::InOutSine).SetLoops(-1, true);
    engine::Tweens::Fade(*sprite, 0, d).SetEase(engine::Ease::OutElastic).SetLoops(-1, true);
  }
  // Ten frames are about 0.17 s, so even the shortest tween is still in its first loop when the
  // counter is read.
  for (int i = 0; i < 10; ++i) engine::TweenSystem::Advance(1.0f / 60, 1.0f / 60);
  const long long before = benchsupport::g_allocations.load();
  for (auto _ : state) engine::TweenSystem::Advance(1.0f / 60, 1.0f / 60);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(benchsupport::g_allocations.load() - before) /
                         static_cast<double>(state.iterations()));
  // Has to be read before KillAll. 250 objects with 4 tweens each give 1000; a lower number means
  // tweens ended during the run.
  state.counters["tweens"] = static_cast<double>(engine::Tweens::ActiveCount());
  engine::Tweens::KillAll();
  engine::World::Get().Reset();
}
BENCHMARK(BM_AdvanceTweens);

// 200 animators, each playing a looping clip on itself and a child:
// position, scale, rotation, colour and a sprite swap; with state.range(0)
// an event per loop as well.
void BM_AdvanceAnimators(benchmark::State& state) {
  Setup();
  engine::World::Get().Reset();
  const bool events = state.range(0) != 0;
  std::string json = R"({"loop": true, "length": 1, "curves": [
      {"property": "position", "interp": "smooth", "keys": [[0, [0, 0]], [0.5, [0, 1]], [1, [0, 0]]]},
      {"property": "scale", "keys": [[0, [1, 1]], [0.5, [1.1, 0.9]], [1, [1, 1]]]},
      {"path": "Arm", "property": "rotation", "keys": [[0, 0], [1, 360]]},
      {"path": "Arm", "property": "color", "keys": [[0, "#FFFFFF"], [0.5, "#FF000080"], [1, "#FFFFFF"]]},
      {"path": "Arm", "property": "sprite", "keys": [[0, "Sprites/AnimDemo/robot_idle"],
                                                      [0.8, "Sprites/AnimDemo/robot_blink"]]}])";
  // The raw string stops after the curves array, so both choices also close the root object.
  json += events ? R"(, "events": [{"time": 0.5, "function": "Ping"}]})" : "}";
  auto clip = engine::AnimationClip::Parse(json, "bench.anim.json", "Bench/Loop");
  if (!clip.ok()) {
    state.SkipWithError(clip.message().c_str());
    return;
  }
  // One controller, and so one parsed clip, is shared by all 200 animators.
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer layer;
  layer.states.push_back({"Loop", *clip, 1, ""});
  layer.defaultState = "Loop";
  controller->AddLayer(std::move(layer));
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* go = engine::GameObject::Create("A");
    // The name has to match the "Arm" path in the clip's curves.
    engine::GameObject* arm = engine::GameObject::Create("Arm");
    arm->transform()->SetParent(go->transform(), false);
    arm->AddComponent<engine::SpriteRenderer>();
    auto* a = go->AddComponent<engine::Animator>();
    a->SetController(controller);
    // Animator 0 starts at 0, animator 100 at 0.5. A 1/60 s step through the 1 s clip then passes
    // the event of about 200 / 60, or 3 to 4, animators.
    a->Play("Loop", 0, static_cast<float>(i) / 200);  // spread the events over the frames
  }
  // 120 frames are two seconds, two loops of the clip, so wraps, sprite swaps and events have all
  // happened before counting starts.
  for (int i = 0; i < 120; ++i) engine::Animator::AdvanceAll(1.0f / 60, 1.0f / 60);
  const long long before = benchsupport::g_allocations.load();
  for (auto _ : state) engine::Animator::AdvanceAll(1.0f / 60, 1.0f / 60);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(benchsupport::g_allocations.load() - before) /
                         static_cast<double>(state.iterations()));
  engine::World::Get().Reset();
}
BENCHMARK(BM_AdvanceAnimators)->Arg(0)->Arg(1)->ArgName("events");

}  // namespace
