// The framework's pointer path: one frame of the game's input module over
// 200 UI buttons and 200 colliders with click listeners under the finger
// (half of them refusing hits through their raycast filter), moving,
// resting, and tapping; heap allocations per frame are counted.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBEventTriggerListener.h"
#include "widgets/input/TB2DRaycaster.h"
#include "widgets/input/TBInputModule.h"

namespace {

constexpr int kW = 640, kH = 1136;

struct Fixture {
  std::unique_ptr<engine::Engine> eng;
  Tamber::TBInputModule* module = nullptr;
};

engine::GameObject* AddRect(engine::GameObject* parent, engine::Rect r) {
  return benchsupport::AddRect(parent, "Button", r);
}

// Clicks of the buttons (on top) and of the colliders' listeners.
struct Counter {
  long long clicks = 0;
  void OnClick(engine::GameObject*, engine::PointerEventData&) { ++clicks; }
};

Fixture MakeFixture(Counter& counter) {
  Fixture f;
  f.eng = benchsupport::MakeHeadlessEngine(kW, kH);

  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(kH / 200.0f);
  cam->AddComponent<Tamber::TB2DRaycaster>()->SetMaxRayIntersections(
      Tamber::TB2DRaycaster::kMaxRayIntersections);
  f.module = engine::GameObject::Create("TBDirectorGo")->AddComponent<Tamber::TBInputModule>();

  engine::GameObject* ui = engine::GameObject::CreateUI("Canvas");
  auto* canvas = ui->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetSortingLayerName("TBUILayer");
  ui->AddComponent<engine::GraphicRaycaster>();
  canvas->UpdateRootPlacement();

  using Handler = Tamber::TBEventTriggerListener::VoidDelegate1::Handler;
  for (int p = 0; p < 20; ++p) {
    engine::GameObject* panel = AddRect(ui, {100, 100, 440, 900});
    for (int i = 0; i < 10; ++i) {
      engine::GameObject* b = AddRect(panel, {10.0f + i, 10.0f + i, 300, 300});
      b->AddComponent<engine::Image>();
      b->AddComponent<Tamber::TBButtonScale>()->onClick.AddListener([&counter] { ++counter.clicks; });
    }
  }
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Item");
    go->transform()->SetPosition({0.01f * i, 0, static_cast<float>(i % 50)});
    go->AddComponent<engine::SpriteRenderer>()->SetSortingLayerName("Scene");
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(3);
    auto* l = Tamber::TBEventTriggerListener::Get(go);
    l->RaycasetValid = (i % 2) == 0;
    l->OnClick.Add(Handler::Bind<&Counter::OnClick>(&counter));
  }
  // Draw once so the UI graphics have their depths (raycasts skip undrawn ones).
  (void)f.eng->Frame();
  return f;
}

// Input, Start and Update of one frame: the event system's pointer pass.
void Step(engine::Vec2 p, engine::TouchPhase phase, bool touch = true) {
  const float dt = 1.0f / 60;
  if (touch) engine::Input::InjectTouch(0, phase, p);
  engine::Input::BeginFrame(dt);
  engine::Time::BeginFrame(dt);
  engine::World::Get().RunStarts();
  engine::World::Get().RunUpdates();
}

// `finger` is where the pointer was last: the hits counted are those there.
void Report(benchmark::State& state, long long allocations, long long frames, engine::Vec2 finger) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
  state.counters["hits"] = benchsupport::HitsAt(finger);
}

// A finger held down and dragging over the buttons and colliders.
void BM_TBPointerFrameMoving(benchmark::State& state) {
  Counter counter;
  Fixture f = MakeFixture(counter);
  Step({200, 300}, engine::TouchPhase::Began);
  for (int i = 0; i < 4; ++i) Step({200.0f + i * 20, 300}, engine::TouchPhase::Moved);
  long long allocations = 0, frames = 0;
  int i = 0;
  engine::Vec2 finger;
  for (auto _ : state) {
    const long long before = benchsupport::g_allocations.load();
    finger = {280.0f + (i++ & 1), 300};
    Step(finger, engine::TouchPhase::Moved);
    allocations += benchsupport::g_allocations.load() - before;
    ++frames;
  }
  Report(state, allocations, frames, finger);
}
BENCHMARK(BM_TBPointerFrameMoving)->Unit(benchmark::kMicrosecond);

// The finger resting: hover and press records only.
void BM_TBPointerFrameResting(benchmark::State& state) {
  Counter counter;
  Fixture f = MakeFixture(counter);
  Step({250, 250}, engine::TouchPhase::Began);
  for (int k = 0; k < 3; ++k) Step({}, engine::TouchPhase::Stationary, false);
  long long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long long before = benchsupport::g_allocations.load();
    Step({}, engine::TouchPhase::Stationary, false);
    allocations += benchsupport::g_allocations.load() - before;
    ++frames;
  }
  Report(state, allocations, frames, {250, 250});
}
BENCHMARK(BM_TBPointerFrameResting)->Unit(benchmark::kMicrosecond);

// Taps in a cycle of three frames (press, release, no finger: the records
// are discarded and made again from the free list).
void BM_TBPointerTapCycle(benchmark::State& state) {
  Counter counter;
  Fixture f = MakeFixture(counter);
  for (int k = 0; k < 3; ++k) {
    Step({250, 250}, engine::TouchPhase::Began);
    Step({250, 250}, engine::TouchPhase::Ended);
    Step({}, engine::TouchPhase::Stationary, false);
  }
  long long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long long before = benchsupport::g_allocations.load();
    Step({250, 250}, engine::TouchPhase::Began);
    Step({250, 250}, engine::TouchPhase::Ended);
    Step({}, engine::TouchPhase::Stationary, false);
    allocations += benchsupport::g_allocations.load() - before;
    frames += 3;
  }
  Report(state, allocations, frames, {250, 250});
  state.counters["clicks"] = static_cast<double>(counter.clicks);
}
BENCHMARK(BM_TBPointerTapCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
