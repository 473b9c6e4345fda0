// The HUD's stage arrows through the UI manager and the shipped "GameUI"
// resource: which arrows show by mode, the reasons that hide their box, arrow
// taps and the stage change they ask for, and touch bans.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/GameUICtrl.h"
#include "screens/hud/HudTest.h"
#include "widgets/buttons/TBButtonScale.h"

namespace hudtest {
namespace {

using lockwise::LWEvent;
using lockwise::LWUIConfig;
using Tamber::TBUIEvent;

class GameUICtrlTest : public HudTest {
 protected:
  engine::GameObject* Pre() const { return hud()->PreStageBtn->gameObject(); }
  engine::GameObject* Next() const { return hud()->NextStageBtn->gameObject(); }
  engine::GameObject* Box() const { return hud()->StageBtnBox.Get(); }
  void Box(bool visible, int mask) { Raise(LWEvent::LWUI_GameUI_VisbleStageBtnBox, {visible, mask}); }
  void Mode(int mode) { Raise(LWEvent::LWUI_GameUI_UpdateStageBtn, {mode}); }
  std::vector<int> StageSteps() const {
    std::vector<int> steps;
    for (const Raised& r : RaisedOf(LWEvent::ChangeStage)) steps.push_back(r.Int(0));
    return steps;
  }
};

TEST_F(GameUICtrlTest, TheRoomsFirstStageShowsOnlyTheNextArrow) {
  // FsmRoom starts on stage 1 of 2: mode 0, box shown for the switch reason.
  EXPECT_FALSE(Pre()->activeSelf());
  EXPECT_TRUE(Next()->activeSelf());
  EXPECT_TRUE(Box()->activeSelf());
  EXPECT_EQ(ctrl()->visbleTag(), 0);
}

TEST_F(GameUICtrlTest, ArrowsFollowTheStageMode) {
  struct Case {
    int mode;
    bool pre, next;
  };
  const Case cases[] = {
      {-1, false, false}, {0, false, true}, {1, true, true}, {2, true, false}, {5, false, false}};
  for (const Case& c : cases) {
    Mode(c.mode);
    EXPECT_EQ(Pre()->activeSelf(), c.pre) << "mode " << c.mode;
    EXPECT_EQ(Next()->activeSelf(), c.next) << "mode " << c.mode;
  }
}

TEST_F(GameUICtrlTest, TheBoxShowsOnlyWhenNoReasonHidesIt) {
  struct Step {
    bool visible;
    int mask;
    int tag;
    bool shown;
  };
  const Step steps[] = {
      {false, 2, 2, false},  // a level script hides it
      {false, 1, 3, false},  // a stage switch begins
      {true, 1, 2, false},   // the camera arrived; the script still holds it
      {true, 1, 2, false},   // withdrawing a reason twice changes nothing
      {true, 2, 0, true},    // the script shows it again
      {true, 2, 0, true},    // clearing a bit that is not set
  };
  for (const Step& s : steps) {
    Box(s.visible, s.mask);
    EXPECT_EQ(ctrl()->visbleTag(), s.tag) << s.visible << " " << s.mask;
    EXPECT_EQ(Box()->activeSelf(), s.shown) << s.visible << " " << s.mask;
  }
}

TEST_F(GameUICtrlTest, TappingAnArrowHidesTheBoxBeforeTheStageChangeIsAsked) {
  std::vector<bool> boxShownAtChange;
  Record({LWEvent::ChangeStage}, [&](const Raised&) { boxShownAtChange.push_back(Box()->activeSelf()); });
  TapUI(Next());
  EXPECT_EQ(StageSteps(), std::vector<int>{1});
  EXPECT_EQ(boxShownAtChange, std::vector<bool>{false});
  // The room moved to its last stage and brought the box back.
  EXPECT_TRUE(Box()->activeSelf());
  EXPECT_TRUE(Pre()->activeSelf());
  EXPECT_FALSE(Next()->activeSelf());

  TapUI(Pre());
  EXPECT_EQ(StageSteps(), (std::vector<int>{1, -1}));
  EXPECT_EQ(boxShownAtChange, (std::vector<bool>{false, false}));
  EXPECT_FALSE(Pre()->activeSelf());
  EXPECT_TRUE(Next()->activeSelf());
}

TEST_F(GameUICtrlTest, AScriptHoldingTheBoxKeepsItHiddenAcrossAStageChange) {
  constexpr int kScript = lockwise::LWHelpUtils::StageVisbleBox_Camera_Mask;
  // While the switch is under way a level script hides the box too; the
  // room's transition then places the camera and withdraws the switch reason.
  Record({LWEvent::ChangeStage}, [&](const Raised&) {
    Box(false, kScript);
    EXPECT_EQ(ctrl()->visbleTag(), 3);
  });
  TapUI(Next());
  ASSERT_EQ(StageSteps(), std::vector<int>{1});
  EXPECT_EQ(ctrl()->visbleTag(), kScript);
  EXPECT_FALSE(Box()->activeSelf());
  Box(true, kScript);
  EXPECT_TRUE(Box()->activeSelf());
}

TEST_F(GameUICtrlTest, ATouchBanStopsOnlyTheArrows) {
  Record({LWEvent::ChangeStage, TBUIEvent::UIShow});
  Mode(1);
  Raise(LWEvent::GameTouchBan, {false});
  TapUI(Next());
  TapUI(Pre());
  EXPECT_TRUE(StageSteps().empty());
  // Still there, and still taking the taps meant for them.
  EXPECT_TRUE(Pre()->activeInHierarchy());
  EXPECT_TRUE(Next()->activeInHierarchy());
  EXPECT_EQ(ctrl()->visbleTag(), 0);
  TapUI(hud()->MenuBtn->gameObject());
  ASSERT_FALSE(RaisedOf(TBUIEvent::UIShow).empty());
  EXPECT_EQ(RaisedOf(TBUIEvent::UIShow)[0].Int(0), LWUIConfig::SetUpPanel);
  // The settings panel covers the HUD until it closes.
  Raise(TBUIEvent::UIHide, {LWUIConfig::SetUpPanel});
  TapUI(hud()->TipBtn->gameObject());
  EXPECT_EQ(ads->videos, 1);

  Raise(LWEvent::GameTouchBan, {true});
  TapUI(Next());
  EXPECT_EQ(StageSteps(), std::vector<int>{1});
}

}  // namespace
}  // namespace hudtest
