// The zoom blur on whole frames of a shipped room drawn into the 640 x 1136
// software screen: FsmRoom's main camera given a BlurEffect at a level
// (0: off, the camera draws straight to the screen). Reports frame_ms, the
// passes the level takes and the heap allocations per frame (the simulated
// advert service's worker thread allocates now and then, counted too).
// BM_ZoomPass: one pass over a whole picture, ns_per_pixel.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "BenchSupport.h"
#include "GameBoot.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ZoomBlur.h"
#include "engine/render/backend/RenderDevice.h"

namespace {

void BM_BlurredRoomFrame(benchmark::State& state) {
  engine::Engine* e = benchsupport::LoadScene(state, "FsmRoom", 60);
  if (!e) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    state.SkipWithError("FsmRoom has no main camera");
    return;
  }
  auto* blur = cam->gameObject()->AddComponent<engine::BlurEffect>();
  blur->SetLevel(static_cast<float>(state.range(0)));
  blur->SetCenter({0.5f, 0.45f});
  e->SetHeadlessDrawing(true);
  for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(e->Frame().ok());  // makes the images once
  const auto start = std::chrono::steady_clock::now();
  benchsupport::MeasureFrames(state, *e);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  state.counters["frame_ms"] = spent.count() / static_cast<double>(state.iterations());
  state.counters["passes"] =
      engine::ZoomBlur::PassesFor(*blur->material(), e->device().width(), e->device().height());
  e->SetHeadlessDrawing(false);
  blur->SetLevel(0);
  engine::World::Get().Destroy(blur);
}
BENCHMARK(BM_BlurredRoomFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(8)
    ->ArgName("level")
    ->Unit(benchmark::kMillisecond);

// One blur pass over a 640 x 1136 picture: headless, as the one walk over
// the target (arg 0) and as the two quads through the rasteriser (arg 1, a
// recording device takes that path).
void BM_ZoomPass(benchmark::State& state) {
  constexpr int w = 640, h = 1136;
  auto device = engine::RenderDevice::CreateHeadless(w, h);
  auto source = device ? device->CreateTargetTexture(w, h) : nullptr;
  if (!source) {
    state.SkipWithError("no headless device");
    return;
  }
  device->SetTarget(source);
  device->Clear({0.3f, 0.5f, 0.7f, 1});
  device->SetTarget(nullptr);
  std::vector<engine::RenderDevice::DrawCommand> calls;
  if (state.range(0) == 1) device->Record(&calls);
  for (auto _ : state) {
    device->DrawZoomPass(*source, {320, 500}, 0.99f);
    calls.clear();
  }
  device->Record(nullptr);
  state.SetLabel(state.range(0) == 0 ? "one walk" : "two quads");
  state.counters["ns_per_pixel"] =
      benchmark::Counter(static_cast<double>(w * h),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ZoomPass)->Arg(0)->Arg(1)->ArgName("quads")->Unit(benchmark::kMillisecond);

}  // namespace
