#pragma once
// A progress manager over its own level table, configuration, execute
// manager, scheduler and event manager, saving into a fresh data folder.
// Level ids and Order differ on purpose: by Order the levels are s3, s1, s4,
// s2 (the last).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/TBEventManager.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/save/TBSaveData.h"
#include "framework/schedule/TBExecuteMgr.h"
#include "framework/schedule/TBSchedule.h"
#include "lockwise/progress/LWExecuteTag.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/progress/UserDataJson.h"
#include "lockwise/records/LWConfig.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/records/RecordTypes.h"
#include "support/LogLines.h"

namespace lockwise::testing {

inline constexpr const char* kLevelTable = R"([
  {"ID": "s1", "Path": "L1", "Order": 1, "AnswerID": 1, "NextID": "s4"},
  {"ID": "s2", "Path": "L2", "Order": 3, "AnswerID": 2, "NextID": ""},
  {"ID": "s3", "Path": "L3", "Order": 0, "AnswerID": 3, "NextID": "s1"},
  {"ID": "s4", "Path": "L4", "Order": 2, "AnswerID": 4, "NextID": "s2"}
])";

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRecordTypes();
    RegisterProgressTypes();
    ASSERT_TRUE(levels.Init(kLevelTable));
    execute.Init(LWExecuteTag::TagMaxNum, schedule);
    events.AddEvent(
        LWUserDataManager::kUpdateTipBtnEvent,
        [this](const std::string&, const Tamber::TBEventArgs&) { ++tipEvents; }, this);
  }

  // A manager as the launch sequence makes it, with the outlets recorded
  // (the volumes only when `recordVolumes`; else they go to the audio manager).
  LWUserDataManager& Start(std::optional<std::string_view> dataName = std::nullopt,
                           bool recordVolumes = true) {
    manager = std::make_unique<LWUserDataManager>(
        LWUserDataManager::Dependencies{&levels, &config, &execute, &events, &schedule});
    manager->outlets().customEvent = [this](const std::string& e) { analytics.push_back(e); };
    if (recordVolumes)
      manager->outlets().setVolumes = [this](int music, int sound) { volumes.emplace_back(music, sound); };
    manager->Init(dataName);
    return *manager;
  }
  // One scheduler pass, as the next frame tick runs it.
  void Pass() { schedule.Update(1.0f / 60); }
  uint64_t Writes() const { return store().writeCount(); }
  static Tamber::TBSaveData& store() { return Tamber::TBSaveData::SP(); }

  // Writes a save as a previous run would have left it.
  void PutSave(const UserData& data, const std::string& name = "UserData.tamber") {
    store().Init(engine::Application::Identifier());
    ASSERT_TRUE(store().WriteData(name, UserDataToJson(data)).ok());
  }
  UserData OnDisk(const std::string& name = "UserData.tamber") {
    engine::Result<std::string> text = store().ReadData(name);
    EXPECT_TRUE(text.ok()) << text.message();
    if (!text.ok()) return {};
    engine::Result<UserData> data = UserDataFromJson(*text);
    EXPECT_TRUE(data.ok()) << data.message();
    return data.ok() ? *data : UserData{};
  }
  static UserData WithLevels(std::vector<UserLevelData> entries) {
    UserData d;
    d.IsFirst = false;
    for (UserLevelData& e : entries) d.Levels[e.ID] = e;
    return d;
  }

  savetest::SaveTestFolder folder;
  LevelVoCfgMgr levels;
  LWConfig config;
  Tamber::TBSchedule schedule;
  Tamber::TBExecuteMgr execute;
  Tamber::TBEventManager events;
  std::unique_ptr<LWUserDataManager> manager;

  int tipEvents = 0;
  std::vector<std::string> analytics;
  std::vector<std::pair<int, int>> volumes;
  testsupport::LogLines log;
};

}  // namespace lockwise::testing
