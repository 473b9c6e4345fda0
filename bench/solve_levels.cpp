// lockwise solve --prove of each level: every shipped level whose scene
// exists, the test level s1 (tests/data/level) and the solver's benchmark
// level s3 (tests/data/solver/large: about 30 actions to win, thousands of
// states), each laid over the shipped content. One iteration is a whole
// proof from the level's start (restored from a snapshot, not reloaded):
// BM_SolveProve/<level>, counters states, states_per_s, solution (actions),
// frames, seconds (of one proof).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/content/DataAssets.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/state/StateReset.h"
#include "framework/director/TBDirector.h"
#include "lockwise/solve/LevelRun.h"
#include "lockwise/solve/Solver.h"
#include "screens/GameTypes.h"
#include "services/startup/LWServiceSettings.h"

namespace {

namespace fs = std::filesystem;

struct Level {
  std::string id, scene;
  std::string overlay;  // laid over Resources/; empty: none
};

std::vector<Level> Levels() {
  std::vector<Level> levels;
  std::ifstream in(LOCKWISE_RESOURCE_DIR "/Configs/LevelCfg.json");
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_array())
    for (const nlohmann::json& row : table) {
      const std::string scene = row.value("Path", "");
      if (!scene.empty() && fs::exists(fs::path(LOCKWISE_RESOURCE_DIR) / "Scenes" / (scene + ".scene.json")))
        levels.push_back({row.value("ID", ""), scene, ""});
    }
  levels.push_back({"s1", "Level1", LOCKWISE_TEST_DATA_DIR "/level"});
  levels.push_back({"s3", "Level3", LOCKWISE_TEST_DATA_DIR "/solver/large"});
  return levels;
}

// One level running at a time; booting another resets the process first.
class Booted {
 public:
  ~Booted() { Close(); }
  lockwise::solve::LevelRun* Open(const Level& level, std::string& error) {
    Close();
    if (m_used) engine::StateReset::ResetAll();
    m_used = true;
    char root[] = "/tmp/lockwise-solve-bench-XXXXXX";
    char data[] = "/tmp/lockwise-solve-data-XXXXXX";
    if (!mkdtemp(root) || !mkdtemp(data)) return error = "cannot make temporary folders", nullptr;
    m_root = root;
    m_data = data;
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(LOCKWISE_RESOURCE_DIR, m_root, options);
    if (!level.overlay.empty()) fs::copy(level.overlay, m_root, options);
    engine::RegisterEngineTypes();
    lockwise::RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
    Tamber::TBDirector::RegisterStartupHook();
    engine::Resources::SetRoot(m_root);
    if (engine::Status s = engine::SortingLayers::LoadFromResources(); !s.ok())
      return error = s.message(), nullptr;
    lockwise::LWServiceSettings::WithoutDesktopAdverts();
    engine::PlatformSettings settings;
    settings.headless = true;
    settings.dataDir = m_data.string();
    if (error = engine::Application::Configure(settings); !error.empty()) return nullptr;
    auto backend = engine::CreatePlatformBackend(settings, &error);
    if (!backend) return nullptr;
    m_engine = std::make_unique<engine::Engine>(std::move(backend), settings.fixedDelta);
    if (engine::Status s = m_engine->Start(level.scene); !s.ok()) return error = s.message(), nullptr;
    m_run = std::make_unique<lockwise::solve::LevelRun>(*m_engine);
    if (engine::Status s = m_run->Settle(); !s.ok()) return error = s.message(), nullptr;
    m_start = m_run->Take();
    return m_run.get();
  }
  const lockwise::solve::LevelRun::Snapshot& start() const { return *m_start; }
  void Close() {
    m_run.reset();
    if (m_engine) Tamber::TBDirector::Shutdown();
    m_engine.reset();
    std::error_code ec;
    if (!m_root.empty()) fs::remove_all(m_root, ec);
    if (!m_data.empty()) fs::remove_all(m_data, ec);
    m_root.clear();
    m_data.clear();
  }

 private:
  bool m_used = false;
  fs::path m_root, m_data;
  std::unique_ptr<engine::Engine> m_engine;
  std::unique_ptr<lockwise::solve::LevelRun> m_run;
  std::optional<lockwise::solve::LevelRun::Snapshot> m_start;
};

Booted& Current() {
  static Booted booted;
  return booted;
}

void SolveProve(benchmark::State& state, const Level& level) {
  std::string error;
  lockwise::solve::LevelRun* run = Current().Open(level, error);
  if (!run) {
    state.SkipWithError(error.c_str());
    return;
  }
  lockwise::solve::SolveOptions options;
  options.prove = true;
  lockwise::solve::SolveResult r;
  double seconds = 0;
  for (auto _ : state) {
    if (!run->Restore(Current().start())) {
      state.SkipWithError("the level did not come back to its start");
      return;
    }
    r = lockwise::solve::Solve(*run, options);
    seconds += r.seconds;
    if (!r.error.empty()) {
      state.SkipWithError(r.error.c_str());
      return;
    }
  }
  state.counters["states"] = double(r.states);
  state.counters["states_per_s"] = double(r.states) * double(state.iterations()) / seconds;
  state.counters["solution"] = double(r.solution.size());
  state.counters["frames"] = double(r.frames);
  state.counters["seconds"] = seconds / double(state.iterations());
}

const bool kRegistered = [] {
  for (const Level& level : Levels())
    benchmark::RegisterBenchmark(("BM_SolveProve/" + level.id).c_str(), SolveProve, level)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
  return true;
}();

}  // namespace

// The level is closed before exit: the game's statics go away in an order
// that suits the game's own exit, not a world still running at it.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Current().Close();
  engine::StateReset::ResetAll();
  return 0;
}
