// The result panels' buttons: on to the next level or the level-over action,
// the level again, home to the level selection, each closing the panel at
// the end of the frame of the tap; all of them while the level's touch is
// banned.

#include <gtest/gtest.h>

#include <functional>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/director/TBDirector.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIViewCtrl.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/shared/KRInstance.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUI.h"
#include "screens/result/GameLosePanel.h"
#include "screens/result/GameWinPanel.h"
#include "screens/result/ResultTest.h"
#include "support/HeadlessDriver.h"
#include "widgets/buttons/TBButtonScale.h"

namespace resulttest {
namespace {

using lockwise::KRInstance;
using lockwise::LevelManager;

// Counts runs of the level-over action and notes whether the win panel was still loaded at that
// moment, which shows the order of the action and the closing.
class ResultPanelButtonsTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    LevelManager::SP()->LevelOverAction.Add(LevelManager::LevelOverHandle::FromObject(&onOver));
  }
  void TearDown() override {
    // The handle is built from the address of onOver, so removal needs the same member again. It
    // must happen before the fixture dies, as the action would otherwise keep a pointer to a dead
    // function object.
    LevelManager::SP()->LevelOverAction.Remove(LevelManager::LevelOverHandle::FromObject(&onOver));
    ResultTest::TearDown();
  }
  // Plays the level and ends it with the panel open; no loads recorded yet.
  void Finish(const char* level, Panel panel) {
    EnterLevel(level);
    EndLevel(panel);
    ASSERT_NE(View(panel), nullptr);
    // Cleared last, so that afterwards the list holds only what the tapped button causes.
    loads.clear();
  }
  std::string Active() const { return engine::World::Get().activeScene()->name(); }

  int overs = 0;
  bool loadedAtOver = false;
  std::function<void()> onOver = [this] {
    ++overs;
    loadedAtOver = PanelCtrl(Panel::Win)->IsUILoaded();
  };
};

TEST_F(ResultPanelButtonsTest,
       NextAfterTheLastLevelRunsTheLevelOverActionAndClosesThePanelAtTheEndOfThatFrame) {
  Finish("s6", Panel::Win);
  // Stays -1 if no destroy event comes, which can't equal a real frame number.
  int64_t destroyedIn = -1;
  Record({Tamber::TBUIEvent::UIDestory},
         [&destroyedIn](const hudtest::Raised&) { destroyedIn = engine::Time::frameCount(); });
  // The tap by hand, to see the frame of the click.
  const engine::Vec2 at = ScreenCentre(win()->NextBtn->gameObject());
  // Press and release go into separate frames, and the click belongs to the second.
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
  Frames(1);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
  // Read before the releasing frame runs, hence the plus one: a count of 40 here means the click
  // is handled in frame 41.
  const int64_t clickFrame = engine::Time::frameCount() + 1;
  Frames(1);
  EXPECT_EQ(overs, 1);
  EXPECT_TRUE(loadedAtOver) << "the panel stays until the end of the frame";
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(destroyedIn, clickFrame);
  // The panel must ask to be closed exactly once, and with its own id.
  ASSERT_EQ(RaisedOf(Tamber::TBUIEvent::UIDestory).size(), 1u);
  EXPECT_EQ(RaisedOf(Tamber::TBUIEvent::UIDestory)[0].Int(0), lockwise::LWUIConfig::GameWinPanel);
  EXPECT_FALSE(PanelCtrl(Panel::Win)->IsUILoaded());
}

TEST_F(ResultPanelButtonsTest, NextStartsTheLevelThatFollows) {
  Finish("s1", Panel::Win);
  TapUI(win()->NextBtn->gameObject());
  // One entry means one load: the button starts s2 once and doesn't reset s1.
  EXPECT_EQ(loads, std::vector<std::string>{"create s2"});
  EXPECT_EQ(LevelManager::SP()->CurLevelVo()->ID, "s2");
  EXPECT_EQ(overs, 0);
  EXPECT_FALSE(PanelCtrl(Panel::Win)->IsUILoaded());
}

TEST_F(ResultPanelButtonsTest, ResetPlaysTheSameLevelAgain) {
  for (const Panel panel : {Panel::Win, Panel::Lose}) {
    Finish("s3", panel);
    engine::GameObject* reset =
        panel == Panel::Win ? win()->ResetBtn->gameObject() : lose()->ResetBtn->gameObject();
    TapUI(reset);
    // The same level comes back as a reset, not as a new creation, from either panel.
    EXPECT_EQ(loads, std::vector<std::string>{"reset s3"}) << Name(panel);
    EXPECT_EQ(LevelManager::SP()->CurLevelVo()->ID, "s3") << Name(panel);
    EXPECT_FALSE(PanelCtrl(panel)->IsUILoaded()) << Name(panel);
  }
}

TEST_F(ResultPanelButtonsTest, HomeOpensTheLevelSelectionOnTheWonLevelsPage) {
  struct Case {
    Panel panel;
    const char* level;
    int curLevel;  // KRInstance::curLevel afterwards; it was 17
  };
  // A win stores the number of the level, so s4 turns 17 into 4 and s1 gives 1. A loss leaves the
  // 17 alone.
  const Case cases[] = {{Panel::Win, "s4", 4}, {Panel::Lose, "s4", 17}, {Panel::Win, "s1", 1}};
  for (const Case& c : cases) {
    // The home button of the case before left the level selection active. The room is loaded again
    // and its camera fetched anew, because taps are aimed through the camera pointer and the old
    // scene's camera is gone.
    if (Active() != "FsmRoom") {
      engine::SceneManager::LoadScene("FsmRoom");
      Frames(1);
      camera = Tamber::TBDirector::SP()->MainCamera();
    }
    // Set again for every case, since a win overwrites it.
    KRInstance::SP()->curLevel = 17;
    Finish(c.level, c.panel);
    engine::GameObject* home =
        c.panel == Panel::Win ? win()->HomeBtn->gameObject() : lose()->HomeBtn->gameObject();
    TapUI(home);
    EXPECT_EQ(Active(), "StageScene") << Name(c.panel) << " " << c.level;
    EXPECT_EQ(KRInstance::SP()->curLevel, c.curLevel) << Name(c.panel) << " " << c.level;
    EXPECT_FALSE(PanelCtrl(c.panel)->IsUILoaded()) << Name(c.panel) << " " << c.level;
    EXPECT_TRUE(loads.empty());
  }
}

TEST_F(ResultPanelButtonsTest, TheButtonsWorkWhileTheLevelsTouchIsBanned) {
  struct Case {
    Panel panel;
    // A function and not a pointer, because no panel is open when the table is built. The button
    // is looked up after Finish has opened the panel.
    std::function<engine::GameObject*()> button;
    std::vector<std::string> loads;
    int videos;
  };
  const Case cases[] = {
      {Panel::Win, [this] { return win()->NextBtn->gameObject(); }, {"create s3"}, 0},
      {Panel::Win, [this] { return win()->ResetBtn->gameObject(); }, {"reset s2"}, 0},
      {Panel::Lose, [this] { return lose()->ResetBtn->gameObject(); }, {"reset s2"}, 0},
      {Panel::Lose, [this] { return lose()->TipBtn->gameObject(); }, {}, 1},
  };
  for (const Case& c : cases) {
    Finish("s2", c.panel);
    // The adapter's count runs on across cases, so it starts from zero here to match the per-case
    // number.
    rec->videos = 0;
    // A level script may ban touch once more after the end.
    Raise(lockwise::LWEvent::GameTouchBan, {std::any(false)});
    // The event's false argument switches touch off. Unless the HUD button is really disabled, a
    // working panel button would prove nothing.
    ASSERT_FALSE(hud()->NextStageBtn->enabled()) << "the ban holds on the level's HUD";
    TapUI(c.button());
    EXPECT_EQ(loads, c.loads) << Name(c.panel);
    EXPECT_EQ(rec->videos, c.videos) << Name(c.panel);
    // The hint button leaves the lose panel open, unlike the others, so the panel is destroyed by
    // hand to let the next case start without one.
    Raise(Tamber::TBUIEvent::UIDestory, {std::any(Id(c.panel))});
  }
}

}  // namespace
}  // namespace resulttest
