// The game's level scene next to the framework's, over the same scene file:
// what both do (HUD, stages, banner, the clearing after "GameOver", the HUD
// destroyed) and where the game's differs (HUD shown again at start, no
// tutorial panel, no interstitial).

#include "engine/core/Transform.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/level/LevelSceneFixture.h"
#include "lockwise/stage/LWStageRoom.h"
#include "lockwise/stage/LWStageTransitionBase.h"

namespace lwtest {
namespace {

using lockwise::LWEvent;
using lockwise::LWUIConfig;

struct SceneKind {
  const char* type;
  int hudShows;       // HUD shows asked for by wake and start
  int guideShows;     // tutorial panel shows in the player's first level
  int interstitials;  // after the clearing
};

class LevelSceneKinds : public LevelSceneFixture, public ::testing::WithParamInterface<SceneKind> {
 protected:
  lockwise::LWStageRoom* Level() const { return Find("Level")->GetComponent<lockwise::LWStageRoom>(); }
  void Raise(const char* tag, Tamber::TBEventArgs args = {}) {
    Tamber::TBEventManager::SP()->ExecuteEvent(tag, args);
  }
};

TEST_P(LevelSceneKinds, StartTheLevelAndClearItOneFrameAfterGameOver) {
  const SceneKind& k = GetParam();
  WriteLevel("LevelOne", k.type, R"("m_TotalStage": 3, "m_CurStage": 3)");
  Enter("LevelOne");
  EXPECT_EQ(hud()->shows, k.hudShows);
  EXPECT_EQ(panels[LWUIConfig::GuidePanel]->shows, k.guideShows);
  EXPECT_EQ(lockwise::LWUserDataManager::SP()->IsGuide(), k.guideShows == 1);
  EXPECT_EQ(ads->banners, "banner;");
  EXPECT_FLOAT_EQ(Find("Main Camera")->transform()->position().x, 17.1f);

  Raise(LWEvent::GameOver);
  Frames(1);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Main Camera"}));
  EXPECT_EQ(hud()->view(), nullptr);
  EXPECT_EQ(ads->interstitials, k.interstitials);
}

TEST_P(LevelSceneKinds, ChangeStageJumpsOrStepsAndKeepsWhatTheTransitionReports) {
  const SceneKind& k = GetParam();
  WriteLevel("LevelOne", k.type, R"("m_TotalStage": 3, "m_CurStage": 2)");
  WriteLevel("Single", k.type);
  Enter("LevelOne");
  Raise(LWEvent::ChangeStage, {std::any(0), std::any(3)});
  EXPECT_EQ(Level()->m_CurStage, 3);
  Raise(LWEvent::ChangeStage, {std::any(1)});
  EXPECT_EQ(Level()->m_CurStage, 3) << "clamped by the transition";
  Raise(LWEvent::ChangeStage, {std::any(-1)});
  EXPECT_EQ(Level()->m_CurStage, 2);
  EXPECT_EQ(Level()->transition()->CurStage(), 2);

  Enter("Single");
  EXPECT_FALSE(Tamber::TBEventManager::SP()->HasEvent(LWEvent::ChangeStage, Level()));
  Raise(LWEvent::ChangeStage, {std::any(1)});
  EXPECT_EQ(Level()->m_CurStage, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LevelSceneKinds,
                         ::testing::Values(SceneKind{"LevelScene", 1, 1, 1},
                                           SceneKind{"KRLevelScene", 2, 0, 0}),
                         [](const ::testing::TestParamInfo<SceneKind>& info) { return info.param.type; });

}  // namespace
}  // namespace lwtest
