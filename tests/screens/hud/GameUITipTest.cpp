// The HUD's hint and menu buttons: the lit hint picture for a level whose tip
// or answer was bought, the rewarded video behind the hint button and the
// panels the two buttons open.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/HudTest.h"
#include "services/gameads/LWADSManager.h"
#include "widgets/buttons/TBButtonScale.h"

namespace hudtest {
namespace {

using lockwise::LWUIConfig;
using lockwise::LWUserDataManager;

// The recorder starts after the base set-up has shown the HUD, so Shown() lists just the panels
// that a test's own taps open.
class GameUITipTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Record({Tamber::TBUIEvent::UIShow});
  }
  engine::GameObject* Tip() const { return hud()->TipBtn->gameObject(); }
  engine::GameObject* Menu() const { return hud()->MenuBtn->gameObject(); }
  // Compares the picture now on the button with the HUD's lit one. A missing sprite fails the test
  // and counts as unlit, so two null sprites can't pass for a match.
  bool Lit() const {
    const auto& sprite = Tip()->GetComponent<engine::Image>()->sprite();
    EXPECT_TRUE(sprite);
    return sprite && sprite == hud()->TipLight;
  }
  static void VideoEnds(bool watched) {
    Raise(lockwise::LWADSManager::RewardedVideoOver_ADS, {std::any(watched)});
  }
};

enum class Bought { Nothing, Tip, Answer };

TEST_F(GameUITipTest, ReenteringALevelWithABoughtHintLightsTheButtonAtOnce) {
  struct Case {
    const char* level;
    Bought bought;
    bool lit;
  };
  // s4 is still locked: no progress record.
  const Case cases[] = {{"s1", Bought::Nothing, false},
                        {"s1", Bought::Tip, true},
                        {"s2", Bought::Answer, true},
                        {"s4", Bought::Tip, false}};
  ASSERT_FALSE(LWUserDataManager::SP()->GetLevelData("s4"));
  LWUserDataManager::SP()->ChangeLevelDataType("s1");  // opens s2
  // The cases share one progress store, so their order matters: s1 must be checked unbought before
  // the second case buys its tip.
  for (const Case& c : cases) {
    // The HUD goes before the purchase, so a lit button must come from showing the HUD again and
    // not from a live HUD hearing of the purchase.
    DestroyHud();
    if (c.bought == Bought::Tip) LWUserDataManager::SP()->ChangeLevelDataTip(c.level);
    if (c.bought == Bought::Answer) LWUserDataManager::SP()->ChangeLevelDataAnswer(c.level);
    EnterLevel(c.level);
    ShowHud();
    EXPECT_EQ(Lit(), c.lit) << c.level;
  }
}

TEST_F(GameUITipTest, ATipBoughtDuringTheLevelLightsTheButton) {
  ASSERT_FALSE(Lit());
  LWUserDataManager::SP()->ChangeLevelDataTip("s1");
  EXPECT_TRUE(Lit());
}

TEST_F(GameUITipTest, TheHintButtonOpensTheTipPanelOnlyForAWatchedVideo) {
  // Two taps ask for two videos, even though the first was not watched to its end.
  for (const bool watched : {false, true}) {
    raised.clear();
    TapUI(Tip());
    EXPECT_TRUE(Shown().empty()) << "nothing before the video ends";
    VideoEnds(watched);
    EXPECT_EQ(Shown(), watched ? std::vector<int>{LWUIConfig::TipPanel} : std::vector<int>{});
  }
  EXPECT_EQ(ads->videos, 2);
}

TEST_F(GameUITipTest, WithoutAVideoToShowTheHintButtonOpensNothing) {
  // The fixture still holds its own pointer to the adapter, so the video count can be read after
  // the manager lets go of it.
  lockwise::LWADSManager::Init(nullptr);  // no adverts: no permission
  TapUI(Tip());
  VideoEnds(true);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(ads->videos, 0);
}

TEST_F(GameUITipTest, AVideoThatEndsAfterTheHudWentAwayOpensNothing) {
  // The request is pending when the HUD goes, so the late "watched" event must find nobody waiting
  // for it.
  TapUI(Tip());
  DestroyHud();
  VideoEnds(true);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(GameUITipTest, TheMenuButtonOpensTheSettingsPanelWithoutAnAdvert) {
  TapUI(Menu());
  EXPECT_EQ(Shown(), (std::vector<int>{LWUIConfig::SetUpPanel}));
  EXPECT_EQ(ads->videos, 0);
}

}  // namespace
}  // namespace hudtest
