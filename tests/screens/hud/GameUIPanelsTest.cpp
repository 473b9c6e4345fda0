// What the HUD does for the rest of the level: the drag layer for items, the
// in-level panels it adopts, the level label, and taps on its transparent
// parts, which reach the room behind it.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/events/TBEventManager.h"
#include "framework/ui/TBUIBaseView.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"
#include "play/FsmRoomScript.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/GameUICtrl.h"
#include "screens/hud/HudTest.h"
#include "widgets/buttons/TBButtonScale.h"

namespace hudtest {
namespace {

using lockwise::LWEvent;

// The HUD events whose listeners are counted below. The expected total of 5 is the length of this
// list, so the two change together.
constexpr const char* kHudEvents[] = {LWEvent::LWUI_GameUI_UpdateStageBtn, LWEvent::LWUI_GameUI_UpdateTipBtn,
                                      LWEvent::LWUI_GameUI_VisbleStageBtnBox, LWEvent::LWUI_GameUI_AddChild,
                                      LWEvent::GameTouchBan};

class GameUIPanelsTest : public HudTest {
 protected:
  // Asks for this controller only, so listeners that other objects have on the same tags do not
  // count. It reads ctrl(), also after the HUD is destroyed.
  int HudListeners() const {
    int n = 0;
    for (const char* tag : kHudEvents) n += Tamber::TBEventManager::SP()->HasEvent(tag, ctrl());
    return n;
  }
  std::string SwitchSprite() const {
    const engine::Sprite* s =
        engine::World::Get().Find("Switch")->GetComponent<engine::SpriteRenderer>()->sprite().get();
    return s ? s->name() : "";
  }
  // Goes from world to screen and then tests the box's rectangle with the same camera. A different
  // camera in either step would compare two unrelated spaces.
  bool UnderBox(engine::Vec3 world) const {
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    const auto& box = *static_cast<const engine::RectTransform*>(hud()->StageBtnBox->transform());
    return engine::RectTransformUtility::RectangleContainsScreenPoint(box, {s.x, s.y}, camera);
  }
};

TEST_F(GameUIPanelsTest, TheHudRootIsTheDragLayerWhileTheHudExists) {
  EXPECT_EQ(lockwise::LWHelpUtils::ItemDragLayer(), hud()->transform());
  EXPECT_EQ(HudListeners(), 5);
  DestroyHud();
  EXPECT_EQ(lockwise::LWHelpUtils::ItemDragLayer(), nullptr);
  EXPECT_EQ(HudListeners(), 0);
  // Nobody left to hear them.
  Raise(LWEvent::LWUI_GameUI_UpdateStageBtn, {1});
  // The ban is raised while no HUD exists. A handler left behind by the destroyed one would run
  // here.
  Raise(LWEvent::GameTouchBan, {false});
  Frames(1);
  ShowHud();
  EXPECT_EQ(lockwise::LWHelpUtils::ItemDragLayer(), hud()->transform());
  EXPECT_EQ(HudListeners(), 5);
  EXPECT_EQ(ctrl()->visbleTag(), 0);
}

// The old parent stands at 3, -2 so that the two ways of moving a panel give different results.
// Keeping the world position would change the anchored position, while keeping the panel's own
// placement leaves it at 30, -40.
TEST_F(GameUIPanelsTest, AnAnnouncedPanelMovesUnderTheHudKeepingItsOwnPlacement) {
  engine::GameObject* elsewhere = engine::GameObject::CreateUI("Elsewhere");
  elsewhere->transform()->SetPosition({3, -2, 0});
  engine::GameObject* panel = engine::GameObject::CreateUI("TipPanel");
  panel->transform()->SetParent(elsewhere->transform(), false);
  auto* rect = static_cast<engine::RectTransform*>(panel->transform());
  rect->SetAnchoredPosition({30, -40});
  Tamber::TBUIBaseView* view = panel->AddComponent<Tamber::TBUIBaseView>();

  Raise(LWEvent::LWUI_GameUI_AddChild, {view});
  EXPECT_EQ(panel->parent(), hud()->gameObject());
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{30, -40}));

  // The adopted panel goes with the HUD.
  engine::Ref<engine::GameObject> adopted = panel;
  DestroyHud();
  Frames(1);
  // The reference turns empty once its object is destroyed, which shows that the panel went as a
  // child of the HUD, since nothing here destroys it directly.
  EXPECT_FALSE(adopted);
}

TEST_F(GameUIPanelsTest, TheLabelShowsTheLevelNumber) {
  struct Case {
    const char* level;
    const char* text;
  };
  // Order counts from 0.
  const Case cases[] = {{"s1", "1"}, {"s4", "4"}};
  for (const Case& c : cases) {
    // The HUD is rebuilt after the level is entered, so each case reads the label of a HUD created
    // within that level.
    DestroyHud();
    EnterLevel(c.level);
    ShowHud();
    Frames(1);
    const engine::GameObject* number = engine::World::Get().Find("Number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<engine::Text>()->text(), c.text) << c.level;
  }
}

TEST_F(GameUIPanelsTest, TapsOnTheHudsEmptyPartsReachTheRoom) {
  using testsupport::fsmroom::kSwitch;
  // These two checks are preconditions. If the switch lay outside the box, or the arrow were
  // shown, the tap would say nothing about empty parts letting it through.
  ASSERT_TRUE(UnderBox(kSwitch)) << "the switch lies in the row of the stage arrows";
  ASSERT_FALSE(hud()->PreStageBtn->gameObject()->activeSelf());
  TapWorld(kSwitch);
  EXPECT_EQ(SwitchSprite(), "switch_on");
}

TEST_F(GameUIPanelsTest, AShownArrowTakesTheTapInsteadOfTheRoom) {
  using testsupport::fsmroom::kSwitch;
  Record({LWEvent::ChangeStage});
  // Mode 1 shows both arrows, so the previous-stage arrow that was hidden in the test before now
  // takes part in the tap.
  Raise(LWEvent::LWUI_GameUI_UpdateStageBtn, {1});
  TapWorld(kSwitch);
  // One stage change and a switch that is still off belong together: the arrow took the tap once,
  // and it was not passed on to the room as well.
  EXPECT_EQ(RaisedOf(LWEvent::ChangeStage).size(), 1u);
  EXPECT_EQ(SwitchSprite(), "switch_off");
}

}  // namespace
}  // namespace hudtest
