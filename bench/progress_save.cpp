// One coalesced save of a progress with 200 levels: many changes in a frame,
// then the scheduler pass that writes once (JSON, cipher, synced crash-safe
// write with the backup). Also the save without the file system, to show
// what the disk costs. The data folder is a fresh one below the system's
// temporary folder, on the same kind of disk as a real data folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log/GccWarnings.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformSettings.h"
#include "framework/save/TBEncrypt.h"
#include "framework/save/TBSaveData.h"
#include "framework/schedule/TBExecuteMgr.h"
#include "framework/schedule/TBSchedule.h"
#include "lockwise/progress/LWExecuteTag.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/progress/UserDataJson.h"
#include "lockwise/records/LWConfig.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/records/RecordTypes.h"

namespace {

constexpr int kLevels = 200;

// GCC 12 false positive on inlined "..." + std::string, PR 105329.
ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
std::string LevelTable() {
  std::string t = "[";
  for (int i = 0; i < kLevels; ++i) {
    if (i) t += ",";
    t += R"({"ID": "s)" + std::to_string(i + 1) + R"(", "Order": )" + std::to_string(i) + R"(, "NextID": ")" +
         (i + 1 < kLevels ? "s" + std::to_string(i + 2) : "") + "\"}";
  }
  return t + "]";
}
ENGINE_GCC_IGNORE_END

struct Bed {
  Bed() {
    lockwise::RegisterRecordTypes();
    lockwise::RegisterProgressTypes();
    char pattern[] = "/tmp/lockwise-bench-XXXXXX";
    dir = ::mkdtemp(pattern);
    engine::PlatformSettings s;
    s.dataDir = dir;
    s.headless = true;
    engine::Application::Configure(s);
    levels.Init(LevelTable());
    config.m_Type = lockwise::LWLevelAddType::FixedNum;
    config.m_OpenLevelNum = kLevels;  // every level has an entry
    execute.Init(lockwise::LWExecuteTag::TagMaxNum, schedule);
    manager = std::make_unique<lockwise::LWUserDataManager>(
        lockwise::LWUserDataManager::Dependencies{&levels, &config, &execute, nullptr});
    manager->Init();
  }
  ~Bed() {
    manager.reset();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  lockwise::LevelVoCfgMgr levels;
  lockwise::LWConfig config;
  Tamber::TBSchedule schedule;
  Tamber::TBExecuteMgr execute;
  std::unique_ptr<lockwise::LWUserDataManager> manager;
};

void BM_CoalescedSave200Levels(benchmark::State& state) {
  Bed bed;
  int n = 0;
  for (auto _ : state) {
    // A frame's worth of changes, then the pass.
    // GCC 12 false positive on inlined "..." + std::string, PR 105329.
    ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
    for (int i = 0; i < 10; ++i) bed.manager->ChangeLevelDataTip("s" + std::to_string(1 + (n++ % kLevels)));
    ENGINE_GCC_IGNORE_END
    bed.manager->SetAchievement(n);
    bed.schedule.Update(1.0f / 60);
  }
  state.counters["writes"] = double(Tamber::TBSaveData::SP().writeCount());
  state.counters["save_bytes"] = double(std::filesystem::file_size(bed.dir + "/UserData.tamber"));
}
BENCHMARK(BM_CoalescedSave200Levels)->Unit(benchmark::kMicrosecond);

void BM_SaveTextAndCipher200Levels(benchmark::State& state) {
  Bed bed;
  for (auto _ : state) {
    const std::string text = lockwise::UserDataToJson(bed.manager->userData());
    benchmark::DoNotOptimize(Tamber::TBEncrypt::Encrypt(text, engine::Application::Identifier()));
  }
}
BENCHMARK(BM_SaveTextAndCipher200Levels)->Unit(benchmark::kMicrosecond);

}  // namespace
