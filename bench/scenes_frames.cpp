// Steady frames of every shipped scene, run as the game runs them headless:
// the game's start-up (director and launch), each scene of Resources/Scenes
// loaded in turn, then whole frames with its cameras, renderers, UI and
// camera effects drawn into the 640 x 1136 software screen. Reports the heap
// allocations per frame; a scene whose frames leave the screen undrawn is an
// error, not a result.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/content/DataAssets.h"
#include "engine/content/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/backend/RenderDevice.h"
#include "framework/director/TBDirector.h"
#include "lockwise/GameTypes.h"

namespace {

// Two seconds of game time to settle (a graphic first shown then builds its
// mesh once), then two seconds counted.
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 120;

std::vector<std::string> ShippedScenes() {
  const std::string suffix = ".scene.json";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(LOCKWISE_RESOURCE_DIR "/Scenes")) {
    const std::string file = entry.path().filename().string();
    if (file.size() > suffix.size() && file.ends_with(suffix))
      names.push_back(file.substr(0, file.size() - suffix.size()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The game's headless engine, booted once and started on `firstScene`, with
// its data folder a fresh one below /tmp. Null (and `error` set) on failure.
engine::Engine* Game(const std::string& firstScene, std::string& error) {
  static std::unique_ptr<engine::Engine> eng;
  static std::string startError;
  static bool tried = false;
  if (!tried) {
    tried = true;
    benchsupport::SetUpEngine();
    lockwise::RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
    Tamber::TBDirector::RegisterStartupHook();
    char pattern[] = "/tmp/lockwise-bench-XXXXXX";
    engine::PlatformSettings s;
    s.headless = true;
    s.dataDir = ::mkdtemp(pattern);
    startError = engine::Application::Configure(s);
    if (startError.empty()) {
      auto backend = engine::CreatePlatformBackend(s, &startError);
      if (backend) {
        eng = std::make_unique<engine::Engine>(std::move(backend), s.fixedDelta);
        if (engine::Status st = eng->Start(firstScene); !st.ok()) {
          startError = st.message();
          eng.reset();
        }
      }
    }
  }
  error = startError;
  return eng.get();
}

// True when the screen holds more than one colour: something was drawn.
bool ScreenDrawn(engine::RenderDevice& device) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!device.ReadPixels(rgba, w, h) || rgba.size() < 8) return false;
  for (size_t i = 4; i + 4 <= rgba.size(); i += 4)
    if (!std::equal(rgba.begin(), rgba.begin() + 4, rgba.begin() + static_cast<long>(i))) return true;
  return false;
}

void SceneFrame(benchmark::State& state, const std::string& scene, const std::string& firstScene) {
  std::string error;
  engine::Engine* eng = Game(firstScene, error);
  if (!eng) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::SceneManager::LoadScene(scene);  // applied by the next frame
  for (int i = 0; i < kWarmUpFrames; ++i) {
    if (engine::Status s = eng->Frame(); !s.ok()) {
      state.SkipWithError(s.message().c_str());
      return;
    }
  }
  eng->device().Clear(engine::Color::Black());  // what the measured frames draw shows below
  benchsupport::MeasureFrames(state, *eng);
  if (!ScreenDrawn(eng->device())) state.SkipWithError("the frames left the headless screen undrawn");
}

const bool kRegistered = [] {
  const std::vector<std::string> scenes = ShippedScenes();
  for (const std::string& scene : scenes)
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + scene).c_str(), SceneFrame, scene, scenes.front())
        ->Iterations(kMeasuredFrames)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
