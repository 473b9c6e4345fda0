// Opening a result panel at the end of a level: the end picture, the adverts
// and the sound, and a panel that covers the level behind it.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/director/TBDirector.h"
#include "framework/ui/TBUIEvent.h"
#include "framework/ui/TBUIViewCtrl.h"
#include "lockwise/shared/LWUIConfig.h"
#include "play/FsmRoomScript.h"
#include "screens/hud/GameUI.h"
#include "screens/result/ResultPanel.h"
#include "screens/result/ResultTest.h"
#include "services/gameads/LWADSManager.h"
#include "widgets/buttons/TBButtonScale.h"

namespace resulttest {
namespace {

using lockwise::LWADSManager;

constexpr Panel kPanels[] = {Panel::Win, Panel::Lose};

class ResultPanelShowTest : public ResultTest {
 protected:
  engine::Image* TagImg(Panel panel) const { return View(panel)->TagImg.Get(); }
  // Raises the destroy event, not the hide event, so the next EndLevel for the same panel starts
  // from a new opening instead of a panel that was merely hidden. One frame runs before the caller
  // goes on.
  void Close(Panel panel) {
    Raise(Tamber::TBUIEvent::UIDestory, {std::any(Id(panel))});
    Frames(1);
  }
};

// Opens each panel twice, first with a picture and then without one. The second opening is the
// real check: a panel that held on to its earlier picture would still draw it there.
TEST_F(ResultPanelShowTest, TheEndPictureShowsOnlyAtTheOpeningItWasGivenFor) {
  for (const Panel panel : kPanels) {
    const std::shared_ptr<engine::Sprite> picture = Picture();
    ASSERT_TRUE(picture);
    EndLevel(panel, picture);
    ASSERT_NE(View(panel), nullptr) << Name(panel);
    EXPECT_TRUE(TagImg(panel)->enabled()) << Name(panel);
    EXPECT_EQ(TagImg(panel)->sprite(), picture) << Name(panel);
    // Opening uses up the user data. If it stayed with the controller, the second opening, which
    // passes none, would find the old picture again.
    EXPECT_FALSE(PanelCtrl(panel)->UserData().has_value()) << Name(panel);
    Close(panel);

    EndLevel(panel);
    EXPECT_FALSE(TagImg(panel)->enabled()) << Name(panel);
    EXPECT_EQ(TagImg(panel)->sprite(), nullptr) << Name(panel);
    Close(panel);
  }
}

TEST_F(ResultPanelShowTest, UserDataThatIsNoSpriteShowsNoPicture) {
  // EndLevel raises no UIUserData when it gets no picture, so this string is still what the panel
  // finds when it opens. The std::any holds a std::string where a shared pointer to a sprite is
  // expected, and the panel has to drop it without failing.
  Raise(Tamber::TBUIEvent::UIUserData, {std::any(Id(Panel::Lose)), std::any(std::string("s1"))});
  EndLevel(Panel::Lose);
  EXPECT_FALSE(TagImg(Panel::Lose)->enabled());
  EXPECT_FALSE(PanelCtrl(Panel::Lose)->UserData().has_value());
}

TEST_F(ResultPanelShowTest, OpeningSwapsTheBannerForTheRectAdvertBelowTheCardAndPlaysTheSoundOnce) {
  for (const Panel panel : kPanels) {
    // Written straight into the recorder, so the banner counts as showing beforehand. Without this
    // entry Shown would be false anyway, and the check below would prove nothing.
    rec->shown[LWADSManager::BannerAdsID] = true;
    // The count runs on across both panels, so each opening is measured against the value just
    // before it.
    const int interstitials = rec->interstitials;
    EndLevel(panel);
    const lockwise::ResultPanel* view = View(panel);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(rec->Shown(LWADSManager::BannerAdsID)) << Name(panel);
    EXPECT_TRUE(rec->Shown(LWADSManager::RectAdsID)) << Name(panel);
    EXPECT_EQ(rec->interstitials, interstitials + 1) << Name(panel);
    const engine::Vec3 box = view->AdsBox->position();
    EXPECT_EQ(rec->at[LWADSManager::RectAdsID], (engine::Vec2{box.x, box.y})) << Name(panel);
    EXPECT_EQ(rec->camera, Tamber::TBDirector::SP()->MainCamera()) << Name(panel);

    // On screen the advert's place lies under the card, clear of it.
    const engine::GameObject* card = view->gameObject()->FindChild("Card");
    ASSERT_NE(card, nullptr);
    const engine::Vec3 adsOnScreen = camera->WorldToScreenPoint(box);
    // Screen y grows upward, so the smaller value is the lower place.
    EXPECT_LT(adsOnScreen.y, ScreenCentre(card).y) << Name(panel);
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(
        *static_cast<const engine::RectTransform*>(card->transform()), {adsOnScreen.x, adsOnScreen.y},
        camera))
        << Name(panel);

    ASSERT_TRUE(view->audioClip) << Name(panel);
    // Counts the sources playing the clip: a sound started twice would give 2, one never started
    // 0.
    EXPECT_EQ(Playing(view->audioClip), 1) << Name(panel);
    Close(panel);
    EXPECT_FALSE(rec->Shown(LWADSManager::RectAdsID))
        << Name(panel) << ": the rect advert goes with the panel";
  }
}

TEST_F(ResultPanelShowTest, WhileAPanelIsOpenNeitherTheRoomNorTheHudTakesTaps) {
  using testsupport::fsmroom::kSwitch;
  const auto switchSprite = [] {
    return engine::World::Get().Find("Switch")->GetComponent<engine::SpriteRenderer>()->sprite()->name();
  };
  Record({Tamber::TBUIEvent::UIShow});
  for (const Panel panel : kPanels) {
    EndLevel(panel);
    // EndLevel itself raises UIShow for the result panel. Clearing here leaves just what the two
    // taps cause.
    raised.clear();
    TapWorld(kSwitch);
    TapUI(hud()->MenuBtn->gameObject());
    // The switch starts as switch_off, so a tap that got through to the room would show as
    // switch_on.
    EXPECT_EQ(switchSprite(), "switch_off") << Name(panel);
    EXPECT_TRUE(Shown().empty()) << Name(panel) << ": the settings panel opened";
    Close(panel);
  }
  // Without a panel the same taps reach the room and the HUD.
  TapWorld(kSwitch);
  TapUI(hud()->MenuBtn->gameObject());
  // Proves that the taps are well aimed. If they missed their targets, the checks in the loop
  // would pass with or without a panel in the way.
  EXPECT_EQ(switchSprite(), "switch_on");
  EXPECT_EQ(Shown(), (std::vector<int>{lockwise::LWUIConfig::SetUpPanel}));
}

}  // namespace
}  // namespace resulttest
