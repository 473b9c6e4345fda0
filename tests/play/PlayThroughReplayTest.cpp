// The play-throughs kept as replay files (tests/play/*.replay.jsonl), played
// back on the game's real start-up from a fresh data folder: each must end
// in its recorded world state, and what it is about (the level won, the
// achievement earned, the level lost, the demo room solved, the first start)
// must be so at the end.
// The test level's runs need tests/data/level laid over the shipped content.
// Resources/Docs/Replay.md says how to record one again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/FsmVariable.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Random.h"
#include "engine/replay/ReplayRun.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/progress/SaveFileTool.h"
#include "lockwise/progress/UserData.h"
#include "lockwise/shared/LWUIConfig.h"
#include "services/startup/LWServiceSettings.h"
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "support/ResourceOverlay.h"

namespace {

using lockwise::LWUIConfig;
using lockwise::UserLevelData;

// Plays a recorded run on a newly started engine and judges it by the state it ends in. Each test
// hands a PlayThrough to Replay, which sets up content, random seed, screen size and scene as
// recorded, lets the engine run the file and compares the last frame and the world digest. The
// game is still up afterwards, so the tests go on to query its managers and scene, and Saved() for
// what reached the disk. TearDown then stops the game before the overlay is removed.
struct PlayThrough {
  const char* file;  // in tests/play
  bool testLevel;    // needs tests/data/level over the shipped content
};

class PlayThroughReplayTest : public testsupport::EngineTest {
 protected:
  // Also runs when Replay gave up early, so eng and overlay may still be empty here.
  void TearDown() override {
    testsupport::StopGame(eng);
    overlay.reset();
    EngineTest::TearDown();
  }

  // Plays the file back as `lockwise play --replay` does, from a fresh data folder.
  void Replay(const PlayThrough& p) {
    if (p.testLevel) overlay.emplace(LOCKWISE_RESOURCE_DIR, std::string(LOCKWISE_TEST_DATA_DIR) + "/level");
    ASSERT_TRUE(testsupport::PrepareGame());
    // Must come before the engine starts, since the launch brings up the advert service.
    lockwise::LWServiceSettings::WithoutDesktopAdverts();
    engine::Result<engine::Replay> replay =
        engine::LoadReplayFile(std::string(LOCKWISE_TEST_DATA_DIR) + "/../play/" + p.file);
    ASSERT_TRUE(replay.ok()) << replay.message();
    // Seeded before the start, so that random numbers drawn during start-up follow the recorded
    // seed too.
    engine::Random::Seed(replay->header.seed);
    // The recorded size keeps layout and camera projection as they were in the recording; with
    // another size, the same screen position could hit something else.
    eng = testsupport::MakeGameEngine(replay->header.screenWidth, replay->header.screenHeight);
    const engine::Status started = eng->Start(replay->header.scene);
    ASSERT_TRUE(started.ok()) << started.message();
    engine::Result<engine::ReplayOutcome> out = engine::RunReplay(*eng, *replay);
    ASSERT_TRUE(out.ok()) << out.message();
    // Frame and digest are only expected, not asserted, so after a mismatch the test's own checks
    // still run and help to show what differs.
    EXPECT_EQ(out->frame, replay->end.frame);
    EXPECT_TRUE(out->matches) << p.file << " ended in world digest " << out->digest << ", recorded "
                              << replay->end.digest;
  }

  // Leaves out roots already marked for destruction, which the scene may still list.
  std::vector<std::string> RootNames() const {
    std::vector<std::string> names;
    for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
      if (!root->IsDestroyRequested()) names.push_back(root->name());
    return names;
  }
  // Goes depth first and tests a parent before its children, so with duplicate names the first one
  // in that order wins. Null when the subtree has no match.
  static engine::GameObject* Find(engine::GameObject* go, const std::string& name) {
    if (go->name() == name) return go;
    for (size_t i = 0; i < go->childCount(); ++i)
      if (engine::GameObject* found = Find(go->GetChild(i), name)) return found;
    return nullptr;
  }
  // The first object with the name decides. If it carries no machine, later roots are not searched
  // for another object of that name.
  engine::Fsm* Machine(const std::string& object) const {
    for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
      if (engine::GameObject* go = Find(root, object)) return engine::Fsm::FindOn(*go, "");
    return nullptr;
  }
  // The panel's controller must be registered, even for a panel that is expected to be hidden.
  bool Shown(int uiId) const { return Tamber::TBUIMananger::SP()->GetUICtrl(uiId)->IsShow(); }
  // A level without data gives 0, so a comparison can fail normally instead of reading an empty
  // optional.
  static int Type(const std::optional<UserLevelData>& level) { return level ? level->Type : 0; }

  // On a file that cannot be decoded it records the failure and returns an empty object.
  nlohmann::json Saved() const {
    engine::Result<lockwise::DecodedSave> saved =
        lockwise::DecodeSaveFile((folder / "UserData.tamber").string(), "com.tamber.lockwise");
    EXPECT_TRUE(saved.ok()) << saved.status().message();
    return saved.ok() ? nlohmann::json::parse(saved.value().json) : nlohmann::json::object();
  }

  // Declared first, so it exists before Replay starts the game and can take in warnings from
  // start-up as well.
  engine::log::Capture problems;
  savetest::SaveTestFolder folder;
  std::optional<testsupport::ResourceOverlay> overlay;
  std::unique_ptr<engine::Engine> eng;
};

TEST_F(PlayThroughReplayTest, TheWinningRunOpensTheDrawerWinsTheLevelAndOpensTheNext) {
  Replay({"Level1Win.replay.jsonl", true});
  lockwise::LWUserDataManager* progress = lockwise::LWUserDataManager::SP();
  EXPECT_EQ(Type(progress->GetLevelData("s1")), UserLevelData::kFinished);
  EXPECT_EQ(Type(progress->GetLevelData("s2")), UserLevelData::kOpen);
  EXPECT_TRUE(Shown(LWUIConfig::GameWinPanel));
  EXPECT_FALSE(Shown(LWUIConfig::GameLosePanel));
  EXPECT_THAT(RootNames(), ::testing::ElementsAre("Main Camera"));
  // Checks the same two levels in the file, because progress held in memory does not prove that it
  // was saved.
  const nlohmann::json saved = Saved();
  EXPECT_EQ(saved["Levels"]["s1"]["Type"], UserLevelData::kFinished);
  EXPECT_EQ(saved["Levels"]["s2"]["Type"], UserLevelData::kOpen);
}

TEST_F(PlayThroughReplayTest, TwoCoinsInTheCoinBoxEarnTheAchievementAndTheLevelGoesOn) {
  Replay({"Level1Coins.replay.jsonl", true});
  EXPECT_TRUE(lockwise::LWUserDataManager::SP()->IsAchievement(1));
  // Saved() returns a modifiable temporary, so a missing key reads as null and fails the
  // comparison.
  EXPECT_EQ(Saved()["Achievements"], nlohmann::json::array({1}));
  auto* bag =
      dynamic_cast<lockwise::BagPanelCtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::BagPanel));
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->Slot(502), nullptr) << "both coins went into the box";
  EXPECT_FALSE(Shown(LWUIConfig::GameWinPanel));
  // The drawer still being there shows that the level was not cleared away, as it is after a win
  // or a loss.
  EXPECT_THAT(RootNames(), ::testing::Contains("Drawer"));
}

TEST_F(PlayThroughReplayTest, TheAlarmLosesTheLevelAndLeavesTheProgressAsItWas) {
  Replay({"Level1Lose.replay.jsonl", true});
  EXPECT_TRUE(Shown(LWUIConfig::GameLosePanel));
  EXPECT_FALSE(Shown(LWUIConfig::GameWinPanel));
  // A loss removes the level's objects just as a win does; the difference lies in the progress,
  // where s1 stays open and s2 gets no entry.
  EXPECT_THAT(RootNames(), ::testing::ElementsAre("Main Camera"));
  EXPECT_EQ(Type(lockwise::LWUserDataManager::SP()->GetLevelData("s1")), UserLevelData::kOpen);
  EXPECT_FALSE(lockwise::LWUserDataManager::SP()->GetLevelData("s2").has_value());
}

TEST_F(PlayThroughReplayTest, TheDemoRoomsCodeOpensTheDoorAndTheStarShinesTwice) {
  Replay({"FsmRoom.replay.jsonl", false});
  ASSERT_NE(Machine("Door"), nullptr);
  EXPECT_EQ(Machine("Door")->activeStateName(), "Open");
  // The stage is read from a variable shared by all machines, while the star's count below belongs
  // to its own machine.
  EXPECT_EQ(engine::FsmGlobals::Get().Find("LWGlobalCurStage", engine::FsmVarType::Int)->GetInt(), 2);
  ASSERT_NE(Machine("Star"), nullptr);
  EXPECT_EQ(Machine("Star")->FindVariable("shines")->GetInt(), 2);
  // Covers the whole run, so a warning at any point in it fails the test even if the end state is
  // right.
  EXPECT_THAT(problems.Messages(engine::log::Level::Warn), ::testing::IsEmpty());
}

// Until the first level ships, the first start moves on to the demo room.
TEST_F(PlayThroughReplayTest, TheFirstStartGoesThroughTheLaunchSceneAndClearsTheFirstRunFlag) {
  Replay({"Launch.replay.jsonl", false});
  ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Welcome");
  EXPECT_FALSE(lockwise::LWUserDataManager::SP()->IsFrist());
  // The flag must be cleared on disk as well as in memory, because the next start reads it from
  // the save.
  EXPECT_EQ(Saved()["IsFirst"], false);
}

}  // namespace
