#pragma once
// The whole game started headless once per benchmark process, as
// `lockwise play --headless` starts it, so that shipped scenes can be loaded
// by name. Only for benchmarks of the game layer.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/content/DataAssets.h"
#include "engine/content/SceneManager.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Heap.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "framework/director/TBDirector.h"
#include "screens/GameTypes.h"
#include "services/gameads/LWADSManager.h"
#include "services/startup/LWServiceSettings.h"

namespace benchsupport {

// The scenes the game ships (Resources/Scenes), by name.
inline const std::vector<std::string>& ShippedScenes() {
  static const std::vector<std::string> names = [] {
    const std::string suffix = ".scene.json";
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(LOCKWISE_RESOURCE_DIR "/Scenes")) {
      const std::string file = entry.path().filename().string();
      if (file.size() > suffix.size() && file.ends_with(suffix))
        found.push_back(file.substr(0, file.size() - suffix.size()));
    }
    std::sort(found.begin(), found.end());
    return found;
  }();
  return names;
}

// The game on a 640 x 1136 headless screen with its save data in a fresh
// temporary folder; null (after printing why) if it cannot start.
inline engine::Engine* GameEngine() {
  static std::unique_ptr<engine::Engine> engine = []() -> std::unique_ptr<engine::Engine> {
    engine::TuneHeap();
    engine::RegisterEngineTypes();
    lockwise::RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
    Tamber::TBDirector::RegisterStartupHook();
    engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
    std::string error;
    if (engine::Status s = engine::SortingLayers::LoadFromResources(); !s.ok()) error = s.message();
    // Simulated adverts that never fail: a failed load schedules a retry timer
    // at random moments, work of the advert stand-in rather than of a frame.
    // The launch reads the cached settings.
    if (auto services = engine::Resources::TryLoad<lockwise::LWServiceSettings>(
            lockwise::LWServiceSettings::kResourcePath);
        services.ok())
      (*services)->m_DesktopAdsFailRate = 0;
    engine::PlatformSettings settings = engine::DefaultPlatformSettings();
    char dir[] = "/tmp/lockwise-bench-XXXXXX";
    if (error.empty() && !mkdtemp(dir)) error = "cannot make a data folder";
    settings.dataDir = dir;
    settings.headless = true;
    if (error.empty()) error = engine::Application::Configure(settings);
    std::unique_ptr<engine::PlatformBackend> backend;
    if (error.empty()) backend = engine::CreatePlatformBackend(settings, &error);
    if (!backend) {
      std::fprintf(stderr, "cannot start the game: %s\n", error.c_str());
      return nullptr;
    }
    auto e = std::make_unique<engine::Engine>(std::move(backend), settings.fixedDelta);
    if (engine::Status s = e->Start(ShippedScenes().front()); !s.ok()) {
      std::fprintf(stderr, "cannot start the game: %s\n", s.message().c_str());
      return nullptr;
    }
    // Steady state: the simulated adverts have loaded (on the wall clock, on
    // their own thread), so their arrival is not counted in a measured frame.
    const auto loaded = [] {
      for (const std::string* id :
           {&lockwise::LWADSManager::BannerAdsID, &lockwise::LWADSManager::InterstitialAdsID,
            &lockwise::LWADSManager::RewardedvideoAdsID})
        if (!lockwise::LWADSManager::AdsIsReady(*id)) return false;
      return true;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!loaded() && std::chrono::steady_clock::now() < deadline) {
      if (engine::Status s = e->Frame(); !s.ok()) {
        std::fprintf(stderr, "cannot start the game: %s\n", s.message().c_str());
        return nullptr;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!loaded()) std::fprintf(stderr, "the simulated adverts did not load within 10 s\n");
    return e;
  }();
  return engine.get();
}

// Loads `scene` into the started game and runs `settle` frames so that
// start-up tweens and first-frame work are behind; null with the benchmark
// skipped on failure.
inline engine::Engine* LoadScene(benchmark::State& state, const std::string& scene, int settle = 10) {
  engine::Engine* e = GameEngine();
  if (!e) {
    state.SkipWithError("the game did not start");
    return nullptr;
  }
  if (engine::Status s = engine::SceneManager::LoadSceneNow(scene); !s.ok()) {
    state.SkipWithError(s.message().c_str());
    return nullptr;
  }
  for (int i = 0; i < settle; ++i) {
    if (engine::Status s = e->Frame(); !s.ok()) {
      state.SkipWithError(s.message().c_str());
      return nullptr;
    }
  }
  return e;
}

}  // namespace benchsupport
