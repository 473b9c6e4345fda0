// The game played headless as `lockwise play --headless` plays it: the
// default room for a few hundred frames with taps injected now and then, no
// pictures asked for. Reports how many of those frames the render device
// rasterised anything in ("drawn_frames").

#include <benchmark/benchmark.h>

#include "GameBoot.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace {

constexpr int kFrames = 300;
constexpr int kTapEvery = 60;  // a tap (down, then up the next frame) each second

void BM_HeadlessPlay(benchmark::State& state) {
  engine::Engine* eng = benchsupport::LoadScene(state, "FsmRoom", 0);
  if (!eng) return;
  const engine::Vec2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
  long long frames = 0;
  const long long drawnBefore = eng->drawnFrames();
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      if (i % kTapEvery == 1) engine::Input::InjectTouch(0, engine::TouchPhase::Began, centre);
      if (i % kTapEvery == 2) engine::Input::InjectTouch(0, engine::TouchPhase::Ended, centre);
      if (engine::Status s = eng->Frame(); !s.ok()) {
        state.SkipWithError(s.message().c_str());
        return;
      }
      ++frames;
    }
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["drawn_frames"] = static_cast<double>(eng->drawnFrames() - drawnBefore);
}
BENCHMARK(BM_HeadlessPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
