// Engine UI, pointer events and colliders: one frame of pointer processing
// over 200 UI graphics and 200 colliders under the pointer (with heap
// allocations counted), the layout of 500 nested rectangles, and drawing
// 500 images.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/loop/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace {

// Measures UI work from three sides: pointer processing, canvas layout and canvas drawing. Every
// benchmark starts from MakeScene, which supplies a headless engine with a camera and a canvas
// tied to it, and then adds its own rectangles or colliders. The pointer benchmarks inject touches
// and step input and world by hand instead of running whole engine frames. The others call the
// canvas walk, the transforms or the canvas renderer directly, so their times hold nothing else.
constexpr int kW = 640, kH = 1136;

// Owns the engine only; camera and canvas are plain pointers to components on objects in the
// world. A benchmark has to keep its Scene alive for as long as it uses either of them.
struct Scene {
  std::unique_ptr<engine::Engine> eng;
  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
};

Scene MakeScene() {
  Scene s;
  s.eng = benchsupport::MakeHeadlessEngine(kW, kH);
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  s.camera = cam->AddComponent<engine::Camera>();
  // 1136 / 200 = 5.68 is half of 11.36 units, so one world unit covers 100 pixels of the screen
  // height.
  s.camera->SetOrthographicSize(kH / 200.0f);
  engine::GameObject* ui = engine::GameObject::CreateUI("Canvas");
  s.canvas = ui->AddComponent<engine::Canvas>();
  s.canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  s.canvas->SetWorldCamera(s.camera);
  s.canvas->SetSortingLayerName("TBUILayer");
  ui->AddComponent<engine::GraphicRaycaster>();
  // Comes last because the placement depends on the render mode and camera set above. No frame has
  // run yet, so the root is placed by hand before rectangles are added.
  s.canvas->UpdateRootPlacement();
  return s;
}

engine::GameObject* AddRect(engine::GameObject* parent, engine::Rect r) {
  return benchsupport::AddRect(parent, "Rect", r);
}

std::shared_ptr<engine::Sprite> SmallSprite() {
  // Every byte is 200, alpha included, so the pixels are partly transparent.
  std::vector<uint8_t> rgba(16 * 16 * 4, 200);
  return engine::Sprite::Create(engine::Texture::FromPixels(16, 16, rgba));
}

// 200 buttons stacked under the pointer in 20 panels, 200 colliders with
// sprite renderers under it too; one finger held down and moving.
void BM_PointerFrame(benchmark::State& state) {
  Scene s = MakeScene();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::StandaloneInputModule>();
  s.camera->gameObject()->AddComponent<engine::Physics2DRaycaster>();
  for (int p = 0; p < 20; ++p) {
    engine::GameObject* panel = AddRect(s.canvas->gameObject(), {100, 100, 440, 900});
    for (int i = 0; i < 10; ++i) {
      // The ten buttons differ by one unit each, so they overlap almost entirely and stay under a
      // finger that moves from x = 200 to 281.
      engine::GameObject* b = AddRect(panel, {10.0f + i, 10.0f + i, 300, 300});
      b->AddComponent<engine::Image>();
      b->AddComponent<engine::Button>();
    }
  }
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Item");
    // Each z from 0 to 49 is shared by four items, so depth alone cannot put them in order.
    go->transform()->SetPosition({0.01f * i, 0, static_cast<float>(i % 50)});
    go->AddComponent<engine::SpriteRenderer>()->SetSortingLayerName("Scene");
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(3);
  }
  engine::World& world = engine::World::Get();
  const float dt = 1.0f / 60;
  // One frame without rendering. The touch is injected before Input::BeginFrame so that this
  // frame's updates see it, and RunStarts precedes RunUpdates so that new components are started
  // before their first update.
  auto step = [&](engine::Vec2 p, engine::TouchPhase phase) {
    engine::Input::InjectTouch(0, phase, p);
    engine::Input::BeginFrame(dt);
    engine::Time::BeginFrame(dt);
    world.RunStarts();
    world.RunUpdates();
  };
  step({200, 300}, engine::TouchPhase::Began);  // activates the module
  // The press is sent again because the first step went into activating the module; the moves
  // below then drag from here.
  step({200, 300}, engine::TouchPhase::Began);
  for (int i = 0; i < 4; ++i) step({200.0f + i * 20, 300}, engine::TouchPhase::Moved);  // warm up, dragging

  long long allocations = 0;
  long long frames = 0;
  int i = 0;
  // Declared outside the loop so that the hit count can be taken at the last position.
  engine::Vec2 finger;
  for (auto _ : state) {
    const long long before = benchsupport::g_allocations.load();
    // Alternates between x = 280 and 281, so each frame is a real move while the finger stays over
    // nearly the same spot.
    finger = {280.0f + (i++ & 1), 300};
    step(finger, engine::TouchPhase::Moved);
    allocations += benchsupport::g_allocations.load() - before;
    ++frames;
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
  // Asked once after the timed loop, so it costs the measurement nothing. It shows how much the
  // pointer really had to deal with.
  state.counters["hits"] = benchsupport::HitsAt(finger);
}
BENCHMARK(BM_PointerFrame)->Unit(benchmark::kMicrosecond);

// Same scene, the finger resting still (no drag events).
void BM_PointerFrameStationary(benchmark::State& state) {
  Scene s = MakeScene();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::StandaloneInputModule>();
  s.camera->gameObject()->AddComponent<engine::Physics2DRaycaster>();
  for (int i = 0; i < 200; ++i) {
    // Plain images directly on the canvas, without panels or buttons. The first spans 10 to 310
    // and the last 209 to 509, so a coordinate of 250 falls within every span.
    engine::GameObject* b = AddRect(s.canvas->gameObject(), {10.0f + i, 10.0f + i, 300, 300});
    b->AddComponent<engine::Image>();
  }
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Item");
    // The objects are never moved after creation, so all 200 boxes coincide.
    go->AddComponent<engine::BoxCollider2D>()->SetSize({6, 6});
  }
  engine::World& world = engine::World::Get();
  // The only touch injected here. The timed loop adds no further phase, which is what keeps the
  // finger at rest.
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, {250, 250});
  for (int k = 0; k < 3; ++k) {
    engine::Input::BeginFrame(1.0f / 60);
    world.RunStarts();
    world.RunUpdates();
  }
  long long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long long before = benchsupport::g_allocations.load();
    engine::Input::BeginFrame(1.0f / 60);
    engine::Time::BeginFrame(1.0f / 60);
    // RunStarts is left out because the three frames above have already run it and the loop adds
    // no components.
    world.RunUpdates();
    allocations += benchsupport::g_allocations.load() - before;
    ++frames;
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
}
BENCHMARK(BM_PointerFrameStationary)->Unit(benchmark::kMicrosecond);

// Takes the place of a renderer in the canvas walk. It uses one value of each node so that the
// compiler cannot drop the placement work, and it sums visits over all walks without resetting, so
// the total has to be divided by the iterations.
class CountingVisitor final : public engine::CanvasVisitor {
 public:
  void Visit(const engine::CanvasNode& node) override {
    benchmark::DoNotOptimize(node.world.tx);
    ++visits;
  }
  long long visits = 0;
};

// 500 rectangles nested: range(0) per chain, chains side by side.
void BM_Layout500Nested(benchmark::State& state) {
  Scene s = MakeScene();
  const int depth = static_cast<int>(state.range(0));
  // The total stays at 500 only while depth divides 500: depth 500 gives one chain, depth 10 gives
  // 50 chains.
  for (int c = 0; c < 500 / depth; ++c) {
    engine::GameObject* parent = s.canvas->gameObject();
    for (int d = 0; d < depth; ++d) {
      engine::GameObject* r = AddRect(parent, {1, 1, 600.0f - d, 1000.0f - d});
      auto* rt = static_cast<engine::RectTransform*>(r->transform());
      rt->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});  // stretch: each depends on its parent
      r->AddComponent<engine::Image>();
      parent = r;
    }
  }
  // Taken once, since neither camera nor canvas moves during the loop; the timing then covers the
  // walk alone.
  const engine::Affine2D toScreen = s.canvas->worldToScreen();
  CountingVisitor v;
  for (auto _ : state) engine::WalkCanvas(*s.canvas, toScreen, v);
  // Nodes placed per walk (the canvas's own node included, when visited).
  state.counters["rects"] = static_cast<double>(v.visits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Layout500Nested)->Arg(500)->Arg(10)->Unit(benchmark::kMicrosecond);

// For comparison: each rectangle's world corners asked of its transform.
// With range(1) the outermost rectangle moves before each pass, so every
// cached placement is computed again.
void BM_Layout500NestedViaTransforms(benchmark::State& state) {
  Scene s = MakeScene();
  std::vector<engine::RectTransform*> rects;
  const int depth = static_cast<int>(state.range(0));
  for (int c = 0; c < 500 / depth; ++c) {
    engine::GameObject* parent = s.canvas->gameObject();
    for (int d = 0; d < depth; ++d) {
      // Sizes shrink by one per level. The deepest, at d = 499, is still 101 x 501, so none
      // reaches zero.
      engine::GameObject* r = AddRect(parent, {1, 1, 600.0f - d, 1000.0f - d});
      rects.push_back(static_cast<engine::RectTransform*>(r->transform()));
      parent = r;
    }
  }
  const bool moveFirst = state.range(1) != 0;
  engine::Vec3 corners[4];
  float x = 0;
  for (auto _ : state) {
    // x grows on every pass, so the position really changes each time. The front rectangle heads
    // the first chain: at depth 500 it is an ancestor of all the others, at depth 10 of nine.
    if (moveFirst) rects.front()->SetAnchoredPosition({x += 1, 0});
    // Chains were filled from the outside in, so a parent is asked for its corners before its
    // children are.
    for (engine::RectTransform* rt : rects) {
      rt->GetWorldCorners(corners);
      benchmark::DoNotOptimize(corners[0].x);
    }
  }
}
// The first argument is the chain depth, the second whether the front rectangle moves. Comparing 0
// with 1 at the same depth gives the cost of placing again.
BENCHMARK(BM_Layout500NestedViaTransforms)
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Unit(benchmark::kMicrosecond);

// 500 images of 24 x 24 pixels drawn by one canvas (layout, meshes and the
// software rasteriser of headless runs).
void BM_Draw500Images(benchmark::State& state) {
  Scene s = MakeScene();
  // All 500 images share this sprite and its texture.
  auto sprite = SmallSprite();
  for (int i = 0; i < 500; ++i) {
    // A grid of 25 columns and 20 rows: image 37 lands in column 12, row 1, at (300, 50). Steps of
    // 25 and 50 exceed the size of 24, so images never overlap, and the last ends at 624 x 974,
    // inside the screen.
    engine::GameObject* r = AddRect(
        s.canvas->gameObject(), {static_cast<float>(i % 25) * 25, static_cast<float>(i / 25) * 50, 24, 24});
    r->AddComponent<engine::Image>()->SetSprite(sprite);
  }
  engine::RenderDevice& device = s.eng->device();
  engine::RenderContext ctx(device, *s.camera);
  s.canvas->Render(ctx);  // builds meshes once
  long long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long long before = benchsupport::g_allocations.load();
    // Nothing changes between passes, so this is the cost of redrawing an unchanged canvas, with
    // no clear and no engine frame around it.
    s.canvas->Render(ctx);
    allocations += benchsupport::g_allocations.load() - before;
    ++frames;
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
}
BENCHMARK(BM_Draw500Images)->Unit(benchmark::kMicrosecond);

}  // namespace
