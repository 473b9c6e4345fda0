// The game's real start-up: the director reads the shipped
// Resources/TBEngineConfig.json, creates the launch class it names and runs
// it; a few headless frames later every system the launch brings up is there.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Input.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBBaseAudio.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/bag/BagItemPanelCtrl.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"
#include "lockwise/launch/UIConfig.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/progress/SaveFileTool.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "lockwise/records/AnswerVoCfgMgr.h"
#include "lockwise/records/BagItemCombineVoCfgMgr.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/records/TipVoCfgMgr.h"
#include "lockwise/shared/LWUIConfig.h"
#include "services/analytics/LWAnalysis.h"
#include "services/channel/ChannelInfoVoCfgMgr.h"
#include "services/gameads/LWADSManager.h"
#include "services/sdk/TBPluginSDKMgr.h"
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"

namespace {

class LaunchPlayTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(testsupport::PrepareGame());
    engine::Input::SetMultiTouchEnabled(true);
    eng = testsupport::MakeGameEngine(90, 160);
  }
  void TearDown() override {
    testsupport::StopGame(eng);
    EngineTest::TearDown();
  }

  // A member of the fixture, not something SetUp creates. Its files therefore survive a TearDown
  // and SetUp called by hand inside a test, which is how a second run of the game is imitated.
  savetest::SaveTestFolder folder;
  std::unique_ptr<engine::Engine> eng;
};

TEST_F(LaunchPlayTest, TheShippedConfigurationStartsTheGamesLaunchAndItsSystems) {
  const engine::Status started = eng->Start("FsmRoom");
  ASSERT_TRUE(started.ok()) << started.message();
  // Past the adverts' start, 0.1 s of game time after the launch.
  testsupport::RunFrames(*eng, 12);

  EXPECT_FALSE(engine::Input::multiTouchEnabled());

  // Non-empty tables show that the launch loaded the records. The number of entries is left open
  // so that content can grow without touching this test.
  EXPECT_NE(lockwise::AchievementVoCfgMgr::SP()->ItemTable().size(), 0u);
  EXPECT_NE(lockwise::BagItemCombineVoCfgMgr::SP()->ItemTable().size(), 0u);
  EXPECT_NE(lockwise::BagItemVoCfgMgr::SP()->ItemTable().size(), 0u);
  EXPECT_NE(lockwise::TipVoCfgMgr::SP()->ItemTable().size(), 0u);
  EXPECT_NE(lockwise::AnswerVoCfgMgr::SP()->ItemTable().size(), 0u);
  EXPECT_NE(lockwise::LevelVoCfgMgr::SP()->GetConfig("s1"), nullptr);
  EXPECT_NE(lockwise::LWAtlasManager::SP()->GetSprite("item_key_brass", "ItemAtlas"), nullptr);
  Tamber::TBUIMananger* ui = Tamber::TBUIMananger::SP();
  // The cast checks the concrete class. It gives null both when no controller is registered and
  // when one of another class is, so either case fails.
  EXPECT_NE(dynamic_cast<lockwise::BagPanelCtrl*>(ui->GetUICtrl(lockwise::LWUIConfig::BagPanel)), nullptr);
  EXPECT_NE(dynamic_cast<lockwise::BagItemPanelCtrl*>(ui->GetUICtrl(lockwise::LWUIConfig::BagItemPanel)),
            nullptr);

  // A first start: fresh progress, written into the data folder.
  EXPECT_TRUE(lockwise::LWUserDataManager::SP()->IsFrist());
  EXPECT_TRUE(folder.Has("UserData.tamber"));

  ASSERT_NE(Tamber::TBAudioManager::SP(), nullptr);
  ASSERT_NE(Tamber::TBAudioManager::SP()->music(), nullptr);
  EXPECT_EQ(Tamber::TBAudioManager::SP()->music()->Name(), "bgm1");

  EXPECT_NE(TBPluginSDK::TBPluginSDKMgr::System(), nullptr);
  EXPECT_NE(lockwise::LWADSManager::Adapter(), nullptr);
  EXPECT_NE(TBChannel::ChannelInfoVoCfgMgr::SP()->ItemTable().size(), 0u);
}

// The launch, not the services, connects the progress to analytics.
TEST_F(LaunchPlayTest, TheLaunchReportsLevelUnlocksOfTheProgressThroughAnalytics) {
  // Keeps the event ids in the order they arrive and ignores the parameters.
  struct Recorder : lockwise::IAnalysisAdapter {
    std::vector<std::string> events;
    void CustomEvent(const std::string& id, const lockwise::TBAnalysisParams*) override {
      events.push_back(id);
    }
  };
  auto& outlet = lockwise::LWUserDataManager::SP()->outlets().customEvent;
  // Emptied before the start, since the user data manager is a singleton and could still hold a
  // connection from an earlier run. If it is set afterwards, this launch has set it.
  outlet = nullptr;
  const engine::Status started = eng->Start("FsmRoom");
  ASSERT_TRUE(started.ok()) << started.message();
  testsupport::RunFrames(*eng, 1);
  auto recorder = std::make_shared<Recorder>();
  // Installed after the start, so it takes the place of the adapter in use and events sent during
  // start-up do not get into the list, which must hold exactly one entry.
  lockwise::LWAnalysis::Init(recorder);
  ASSERT_TRUE(static_cast<bool>(outlet));
  // Calls the connection directly with a ready-made id. No level is unlocked; just the path from
  // the progress to the adapter is tested.
  outlet(lockwise::LWAnalysis::UnlockLevelEvent("s1"));
  EXPECT_EQ(recorder->events, std::vector<std::string>{"解锁关卡 s1"});
}

// The first start goes to the first level; until it ships the launch scene
// moves on to the demo room and names the scene it missed. The first start
// clears the saved first-run flag; the next start goes to the title screen.
TEST_F(LaunchPlayTest, TheLaunchSceneGoesToTheFirstLevelOnceAndToTheWelcomeScreenAfter) {
  const auto startGame = [this](std::string_view expected, std::string_view missing) {
    testsupport::LogLines log;
    const engine::Status started = eng->Start("Launch");
    ASSERT_TRUE(started.ok()) << started.message();
    testsupport::RunFrames(*eng, 3);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), expected);
    if (!missing.empty()) {
      EXPECT_TRUE(log.Has(engine::log::Level::Warn, "LaunchScene: scene \"" + std::string(missing) +
                                                        "\" is not shipped; loading \"Welcome\" instead"))
          << (log.empty() ? "" : log.front());
    }
    EXPECT_FALSE(lockwise::LWUserDataManager::SP()->IsFrist());
    engine::Result<lockwise::DecodedSave> saved =
        lockwise::DecodeSaveFile((folder / "UserData.tamber").string(), "com.tamber.lockwise");
    ASSERT_TRUE(saved.ok()) << saved.status().message();
    EXPECT_EQ(nlohmann::json::parse(saved.value().json).at("IsFirst"), false);
  };
  startGame("Welcome", "Level0");  // the first run's scene is not shipped
  // A second run of the game over the same data folder.
  TearDown();
  SetUp();
  startGame("Welcome", "");
}

TEST_F(LaunchPlayTest, TheLaunchRegistersTheUIRecordsAndTheWinPanelStacksAboveOthers) {
  const engine::Status started = eng->Start("FsmRoom");
  ASSERT_TRUE(started.ok()) << started.message();
  EXPECT_EQ(lockwise::UIConfig::GetTBUIVo(lockwise::LWUIConfig::GameWinPanel).Order, 10);
  EXPECT_EQ(lockwise::UIConfig::GetTBUIVo(lockwise::LWUIConfig::GameUI).Url, "GameUI");
  EXPECT_TRUE(lockwise::UIConfig::GetTBUIVo(lockwise::LWUIConfig::BagPanel).IsLink);
  // An id without a record throws; it does not yield an empty record. Callers must pass an id that
  // the launch has registered.
  EXPECT_THROW(lockwise::UIConfig::GetTBUIVo(42), std::out_of_range);
}

TEST_F(LaunchPlayTest, NextAfterTheLastLevelGoesBackToTheLevelSelection) {
  const engine::Status started = eng->Start("FsmRoom");
  ASSERT_TRUE(started.ok()) << started.message();
  testsupport::RunFrames(*eng, 1);
  lockwise::LevelManager* levels = lockwise::LevelManager::SP();
  levels->CreateLevel("s6");  // the last level
  testsupport::RunFrames(*eng, 1);
  // After s6 there is no next level, so a scene load is requested instead. The request is still
  // pending at this point and is read before another frame runs.
  levels->NextLevel();
  ASSERT_TRUE(engine::SceneManager::pendingLoad().has_value());
  EXPECT_EQ(*engine::SceneManager::pendingLoad(), "StageScene");
  testsupport::RunFrames(*eng, 1);
}

}  // namespace
