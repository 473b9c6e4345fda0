// Steady frames of every shipped scene, run as the game runs them headless:
// the game's start-up (director and launch), each scene of Resources/Scenes
// loaded in turn, then whole frames with its cameras, renderers, UI and
// camera effects drawn into the 640 x 1136 software screen. Reports the heap
// allocations per frame; a scene whose frames leave the screen undrawn is an
// error, not a result.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "GameBoot.h"
#include "engine/render/backend/RenderDevice.h"

namespace {

// Four seconds of game time to settle, then two seconds counted. A graphic
// or sprite first shown builds its mesh or rasterises its picture once, so
// the warm-up covers every scene's first full animation cycle: AnimDemo's
// robot jumps for 1 s, then first blinks 1.3 s into its 1.6 s idle loop.
constexpr int kWarmUpFrames = 240;
constexpr int kMeasuredFrames = 120;

// True when the screen holds more than one colour: something was drawn.
bool ScreenDrawn(engine::RenderDevice& device) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!device.ReadPixels(rgba, w, h) || rgba.size() < 8) return false;
  for (size_t i = 4; i + 4 <= rgba.size(); i += 4)
    if (!std::equal(rgba.begin(), rgba.begin() + 4, rgba.begin() + static_cast<long>(i))) return true;
  return false;
}

void SceneFrame(benchmark::State& state, const std::string& scene) {
  engine::Engine* eng = benchsupport::GameEngine();
  if (!eng) {
    state.SkipWithError("the game did not start");
    return;
  }
  eng->SetHeadlessDrawing(true);  // these frames are drawn, as a recording draws them
  if (!benchsupport::LoadScene(state, scene, kWarmUpFrames)) return;
  eng->device().Clear(engine::Color::Black());  // what the measured frames draw shows below
  benchsupport::MeasureFrames(state, *eng);
  if (!ScreenDrawn(eng->device())) state.SkipWithError("the frames left the headless screen undrawn");
}

const bool kRegistered = [] {
  for (const std::string& scene : benchsupport::ShippedScenes())
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + scene).c_str(), SceneFrame, scene)
        ->Iterations(kMeasuredFrames)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
