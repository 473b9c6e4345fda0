// What only the lose panel does: the hint bought with a rewarded video,
// which swaps the rectangle advert for the tip panel and back, and the
// panels it takes in once the level's HUD is gone.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIViewCtrl.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUI.h"
#include "screens/result/GameLosePanel.h"
#include "screens/result/ResultTest.h"
#include "services/gameads/LWADSManager.h"
#include "widgets/buttons/TBButtonScale.h"

namespace resulttest {
namespace {

using lockwise::LWADSManager;
using lockwise::LWEvent;
using lockwise::LWUIConfig;

class GameLosePanelTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    Record({Tamber::TBUIEvent::UIShow});
    EndLevel(Panel::Lose);
    ASSERT_NE(lose(), nullptr);
    opened = rec->at[LWADSManager::RectAdsID];
    raised.clear();
  }
  void TapTip() { TapUI(lose()->TipBtn->gameObject()); }
  bool RectShown() const { return rec->Shown(LWADSManager::RectAdsID); }

  engine::Vec2 opened;  // where the rect advert went at the opening
};

TEST_F(GameLosePanelTest, AWatchedVideoSwapsTheRectAdvertForTheTipPanelUntilItCloses) {
  TapTip();
  EXPECT_EQ(rec->videos, 1);
  EXPECT_TRUE(Shown().empty()) << "nothing before the video ends";
  EXPECT_TRUE(RectShown());

  VideoEnds(true);
  EXPECT_EQ(Shown(), std::vector<int>{LWUIConfig::TipPanel});
  EXPECT_FALSE(RectShown());

  // The tip panel's close.
  rec->at.clear();
  Raise(LWEvent::ShowRectADS);
  EXPECT_TRUE(RectShown());
  EXPECT_EQ(rec->at[LWADSManager::RectAdsID], opened);
}

TEST_F(GameLosePanelTest, AVideoNotWatchedToTheEndLeavesThePanelAsItWas) {
  TapTip();
  VideoEnds(false);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(RectShown());
  EXPECT_NE(lose(), nullptr);
}

TEST_F(GameLosePanelTest, AVideoThatEndsAfterThePanelThatAskedWentAwayOpensNothing) {
  for (const bool reopened : {false, true}) {
    if (!lose()) EndLevel(Panel::Lose);
    TapTip();
    TapUI(lose()->ResetBtn->gameObject());
    ASSERT_EQ(lose(), nullptr);
    EXPECT_FALSE(RectShown());
    if (reopened) EndLevel(Panel::Lose);
    raised.clear();
    VideoEnds(true);
    EXPECT_TRUE(Shown().empty()) << (reopened ? "a later lose panel is open" : "no lose panel");
    EXPECT_EQ(RectShown(), reopened);
    Raise(Tamber::TBUIEvent::UIDestory, {std::any(Id(Panel::Lose))});
  }
}

TEST_F(GameLosePanelTest, AnAnnouncedPanelEndsUnderTheHudWhileItLivesElseUnderThePanel) {
  engine::GameObject* tip = engine::GameObject::CreateUI("TipPanel");
  auto* rect = static_cast<engine::RectTransform*>(tip->transform());
  rect->SetAnchoredPosition({12, -34});
  Tamber::TBUIBaseView* view = tip->AddComponent<Tamber::TBUIBaseView>();

  // Newest listener first: the lose panel takes it, then the HUD.
  Raise(LWEvent::LWUI_GameUI_AddChild, {view});
  EXPECT_EQ(tip->parent(), hud()->gameObject());

  // One frame after the level's end the level scene takes the HUD away.
  DestroyHud();
  Frames(1);
  tip = engine::GameObject::CreateUI("TipPanel");
  rect = static_cast<engine::RectTransform*>(tip->transform());
  rect->SetAnchoredPosition({12, -34});
  view = tip->AddComponent<Tamber::TBUIBaseView>();
  Raise(LWEvent::LWUI_GameUI_AddChild, {view});
  EXPECT_EQ(tip->parent(), lose()->gameObject());
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{12, -34}));

  // It goes with the lose panel.
  engine::Ref<engine::GameObject> adopted = tip;
  TapUI(lose()->ResetBtn->gameObject());
  Frames(1);
  EXPECT_FALSE(adopted);
}

TEST_F(GameLosePanelTest, AClosedPanelHearsNothingMore) {
  Tamber::TBUIViewCtrl* ctrl = PanelCtrl(Panel::Lose);
  const Tamber::TBUIViewCtrl* winCtrl = PanelCtrl(Panel::Win);
  for (const char* tag : {LWEvent::LWUI_GameUI_AddChild, LWEvent::ShowRectADS}) {
    EXPECT_TRUE(Tamber::TBEventManager::SP()->HasEvent(tag, ctrl)) << tag;
    EXPECT_FALSE(Tamber::TBEventManager::SP()->HasEvent(tag, winCtrl))
        << tag << ": the win panel listens to none";
  }
  TapUI(lose()->ResetBtn->gameObject());
  EXPECT_FALSE(RectShown());
  Raise(LWEvent::ShowRectADS);
  EXPECT_FALSE(RectShown());
  for (const char* tag : {LWEvent::LWUI_GameUI_AddChild, LWEvent::ShowRectADS})
    EXPECT_FALSE(Tamber::TBEventManager::SP()->HasEvent(tag, ctrl)) << tag;
}

}  // namespace
}  // namespace resulttest
