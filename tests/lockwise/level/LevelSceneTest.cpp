// The framework's level scene, loaded from scene files through the director:
// HUD, stages, tutorial panel and banner at the start; stage changes; the
// clearing one frame after "GameOver"; the HUD destroyed with the scene.

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/save/TBSaveData.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/level/LevelScene.h"
#include "lockwise/level/LevelSceneFixture.h"
#include "lockwise/progress/UserDataJson.h"
#include "lockwise/stage/LWStageTransitionBase.h"

namespace lwtest {
namespace {

using lockwise::LWEvent;
using lockwise::LWUIConfig;
using Tamber::TBUIEvent;

class LevelSceneTest : public LevelSceneFixture {
 protected:
  float CameraX() const { return Find("Main Camera")->transform()->position().x; }
  lockwise::LevelScene* Level() const { return Find("Level")->GetComponent<lockwise::LevelScene>(); }
  void Raise(const char* tag, Tamber::TBEventArgs args = {}) {
    Tamber::TBEventManager::SP()->ExecuteEvent(tag, args);
  }
};

TEST_F(LevelSceneTest, StartingShowsTheHudPlacesTheStageAndShowsTheBanner) {
  WriteLevel("LevelOne", "LevelScene", R"("m_TotalStage": 3, "m_CurStage": 2)");
  Enter("LevelOne");
  ASSERT_NE(hud()->view(), nullptr);
  EXPECT_TRUE(hud()->IsShow());
  EXPECT_EQ(hud()->shows, 1);
  EXPECT_EQ(Level()->transition()->CurStage(), 2);
  EXPECT_FLOAT_EQ(CameraX(), 8.55f);
  EXPECT_EQ(ads->banners, "banner;");
  EXPECT_EQ(ads->interstitials, 0);
}

TEST_F(LevelSceneTest, TheTutorialPanelIsShownInThePlayersFirstLevelSceneOnly) {
  WriteLevel("LevelOne", "LevelScene");
  Enter("LevelOne");
  EXPECT_EQ(panels[LWUIConfig::GuidePanel]->shows, 1);
  EXPECT_TRUE(lockwise::LWUserDataManager::SP()->IsGuide());
  Enter("LevelOne");
  EXPECT_EQ(panels[LWUIConfig::GuidePanel]->shows, 1);

  // Saved, so a restart of the game does not show it again.
  engine::Result<std::string> saved = Tamber::TBSaveData::SP().ReadData("UserData.tamber");
  ASSERT_TRUE(saved.ok()) << saved.message();
  engine::Result<lockwise::UserData> data = lockwise::UserDataFromJson(*saved);
  ASSERT_TRUE(data.ok()) << data.message();
  EXPECT_TRUE(data->IsGuide);
}

TEST_F(LevelSceneTest, ChangeStageStepsOrJumpsAndTheTransitionClamps) {
  struct Case {
    int total, start;
    Tamber::TBEventArgs args;
    int stage;
  };
  const Case cases[] = {
      {1, 1, {std::any(1)}, 1},               // one stage: not listened to
      {3, 3, {std::any(1)}, 3},               // past the last stage
      {3, 2, {std::any(-1)}, 1},              // a step back
      {3, 1, {std::any(1)}, 2},               // a step on
      {3, 2, {std::any(0), std::any(0)}, 1},  // absolute 0 becomes 1
      {3, 1, {std::any(0), std::any(3)}, 3},  // absolute jump
      {3, 2, {std::any(0), std::any(9)}, 3},  // absolute past the end
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case its own file: scene texts are cached once read.
    const std::string name = "Case" + std::to_string(n++);
    WriteLevel(
        name, "LevelScene",
        R"("m_TotalStage": )" + std::to_string(c.total) + R"(, "m_CurStage": )" + std::to_string(c.start));
    Enter(name);
    EXPECT_EQ(Tamber::TBEventManager::SP()->HasEvent(LWEvent::ChangeStage, Level()), c.total > 1);
    Raise(LWEvent::ChangeStage, c.args);
    EXPECT_EQ(Level()->m_CurStage, c.stage) << c.total << " stages from " << c.start;
    EXPECT_EQ(Level()->transition()->CurStage(), c.stage) << c.total << " stages from " << c.start;
    EXPECT_FLOAT_EQ(CameraX(), 8.55f * static_cast<float>(c.stage - 1));
  }
}

TEST_F(LevelSceneTest, OneFrameAfterGameOverOnlyTheMainCameraIsLeftAndTheHudIsGone) {
  WriteLevel("LevelOne", "LevelScene");
  Enter("LevelOne");
  ASSERT_EQ(RootNames(), (std::vector<std::string>{"Main Camera", "Level", "Room", "Props"}));
  Raise(LWEvent::GameOver);
  Raise(LWEvent::GameOver);  // a second end clears once
  EXPECT_EQ(RootNames().size(), 4u) << "not in the same frame";
  EXPECT_EQ(ads->interstitials, 0);
  Frames(1);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Main Camera"}));
  EXPECT_EQ(hud()->view(), nullptr);
  EXPECT_EQ(UIEvents(TBUIEvent::UIDestory, LWUIConfig::GameUI), 1);
  EXPECT_EQ(ads->interstitials, 1);
  Frames(2);
  EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(LevelSceneTest, LeavingTheSceneDestroysTheHudAndDropsTheSubscriptions) {
  WriteLevel("LevelOne", "LevelScene", R"("m_TotalStage": 2)");
  WriteScene("StageScene", R"({"objects": []})");
  Enter("LevelOne");
  // Taken while the component lives: it is gone after the next load.
  const Tamber::TBEventTarget level(static_cast<const engine::Object*>(Level()));
  Tamber::TBEventManager* events = Tamber::TBEventManager::SP();
  ASSERT_TRUE(events->HasEvent(LWEvent::GameOver, level));
  ASSERT_TRUE(events->HasEvent(LWEvent::ChangeStage, level));
  Enter("StageScene");
  EXPECT_EQ(hud()->view(), nullptr);
  EXPECT_FALSE(events->HasEvent(LWEvent::GameOver, level));
  EXPECT_FALSE(events->HasEvent(LWEvent::ChangeStage, level));
  Raise(LWEvent::GameOver);
  Frames(1);
  EXPECT_EQ(ads->interstitials, 0);
}

TEST_F(LevelSceneTest, StagesOutsideTheLevelAreRefusedAtLoad) {
  struct Case {
    const char* fields;
    const char* message;
  };
  const Case cases[] = {
      {R"("m_TotalStage": 0)", "LevelScene.m_TotalStage': a level has at least 1 stage, got 0"},
      {R"("m_TotalStage": 3, "m_CurStage": 4)", "LevelScene.m_CurStage': stage 4 is outside 1..3"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "Broken" + std::to_string(n++);
    WriteLevel(name, "LevelScene", c.fields);
    const engine::Status loaded = engine::SceneManager::LoadSceneNow(name);
    ASSERT_FALSE(loaded.ok()) << c.fields;
    EXPECT_THAT(loaded.message(), ::testing::HasSubstr("Level")) << loaded.message();
    EXPECT_THAT(loaded.message(), ::testing::HasSubstr(c.message)) << loaded.message();
  }
}

// As designers run a level scene on its own: it plays as the level whose
// Path names it; a level made current before stays.
TEST_F(LevelSceneTest, ALevelSceneStartedOnItsOwnPlaysAsTheLevelOfItsPath) {
  WriteLevel("LevelTwo", "LevelScene");
  Enter("LevelTwo");
  ASSERT_NE(lockwise::LevelManager::SP()->CurLevelVo(), nullptr);
  EXPECT_EQ(lockwise::LevelManager::SP()->CurLevelVo()->ID, "t2");
  WriteLevel("LevelOne", "LevelScene");
  Enter("LevelOne");
  EXPECT_EQ(lockwise::LevelManager::SP()->CurLevelVo()->ID, "t2");
}

}  // namespace
}  // namespace lwtest
