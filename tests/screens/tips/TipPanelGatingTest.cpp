// How the tip panel hands out help: the tip on the first opening in a level,
// the answer panel straight away on every later one, the answer bought with
// a second video, and what a video that was not watched, or that ended after
// the panel went away, records and opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/TBUIEvent.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUI.h"
#include "screens/tips/AnswerPanel.h"
#include "screens/tips/TipPanel.h"
#include "screens/tips/TipsTest.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBImageGray.h"

namespace tipstest {
namespace {

using lockwise::LWUIConfig;

class TipPanelGatingTest : public TipsTest {
 protected:
  bool Opened(int uiid) const {
    const std::vector<int> shown = Shown();
    return std::find(shown.begin(), shown.end(), uiid) != shown.end();
  }
};

// What happens after the first opening, before the answer's video ends.
enum class Meanwhile { Nothing, PanelClosed, SceneLoad };

struct GatingCase {
  const char* name;
  bool tipBefore;       // the level's tip was bought earlier
  bool tapGetAnswer;    // the player buys the answer in the open panel
  Meanwhile meanwhile;  // while the answer's video plays
  bool watched;         // the answer's video ran to the end
  bool answerOpens;     // the answer panel is shown
  bool tipPanelShows;   // the tip panel is still on screen at the end
  bool isAnswer;        // IsAnswer recorded for the level
  int videos;           // rewarded videos played in all
};

const GatingCase kGating[] = {
    {"first open", false, false, Meanwhile::Nothing, false, false, true, false, 1},
    {"second open", true, false, Meanwhile::Nothing, false, true, false, true, 1},
    {"get answer", false, true, Meanwhile::Nothing, true, true, false, true, 2},
    {"video closed early", false, true, Meanwhile::Nothing, false, false, true, false, 2},
    {"panel closed early", false, true, Meanwhile::PanelClosed, true, true, false, true, 2},
    {"closed by a scene load", false, true, Meanwhile::SceneLoad, true, false, false, true, 2},
};

class TipPanelGatingTable : public TipPanelGatingTest, public ::testing::WithParamInterface<GatingCase> {};

TEST_P(TipPanelGatingTable, HelpIsGrantedOnlyForWatchedVideosAndRecordedForTheLevelThatPaid) {
  const GatingCase& c = GetParam();
  if (c.tipBefore) lockwise::LWUserDataManager::SP()->ChangeLevelDataTip("s1");
  OpenFromHud();
  ASSERT_NE(tip(), nullptr);
  if (c.tapGetAnswer) {
    Tap(tip()->getAnswerBtn);
    if (c.meanwhile == Meanwhile::PanelClosed) tip()->CloseView();
    if (c.meanwhile == Meanwhile::SceneLoad) {
      DestroyHud();
      Frames(1);
    }
    VideoEnds(c.watched);
    Frames(1);
  }
  EXPECT_EQ(Opened(LWUIConfig::AnswerPanel), c.answerOpens);
  EXPECT_EQ(answer() && Showing(answer()->gameObject()), c.answerOpens);
  EXPECT_EQ(tip() && Showing(tip()->gameObject()), c.tipPanelShows);
  ASSERT_TRUE(Progress());
  EXPECT_TRUE(Progress()->IsTip);
  EXPECT_EQ(Progress()->IsAnswer, c.isAnswer);
  EXPECT_EQ(ads->videos, c.videos);
}

INSTANTIATE_TEST_SUITE_P(Cases, TipPanelGatingTable, ::testing::ValuesIn(kGating),
                         [](const ::testing::TestParamInfo<GatingCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(TipPanelGatingTest, TheFirstOpeningShowsTheTipAndOffersTheAnswer) {
  ASSERT_FALSE(Progress()->IsTip);
  OpenFromHud();
  ASSERT_NE(tip(), nullptr);
  EXPECT_TRUE(Progress()->IsTip) << "recorded before any further action";
  EXPECT_TRUE(Showing(tip()->tipBox.Get()));
  EXPECT_EQ(tip()->tipTxt->text(), "The note on the desk says where the key is hidden: look under the lamp.");
  EXPECT_FALSE(Showing(tip()->getTipBtn->gameObject()));
  EXPECT_FALSE(Showing(tip()->showAnswerBtn->gameObject()));
  Tamber::TBButtonScale* getAnswer = tip()->getAnswerBtn.Get();
  EXPECT_TRUE(Showing(getAnswer->gameObject()));
  EXPECT_TRUE(getAnswer->interactable());
  const auto grays = getAnswer->gameObject()->GetComponentsInChildren<Tamber::TBImageGray>(true);
  ASSERT_FALSE(grays.empty()) << "the resource draws the button through TBImageGray";
  for (const Tamber::TBImageGray* gray : grays) EXPECT_FALSE(gray->IsGray());
}

TEST_F(TipPanelGatingTest, TheTipPanelGoesToTheHudAndTheAnswerPanelReplacesItInOneStep) {
  OpenFromHud();
  EXPECT_EQ(tip()->transform()->parent(), hud()->transform());
  tip()->CloseView();
  raised.clear();
  OpenFromHud();  // the second opening in the level
  ASSERT_NE(answer(), nullptr);
  EXPECT_EQ(answer()->transform()->parent(), hud()->transform());
  EXPECT_FALSE(Showing(tip()->gameObject()));
  // The answer panel shows, then the tip panel hides, within the one opening.
  const std::vector<int> shown = Shown();
  EXPECT_EQ(shown, (std::vector<int>{LWUIConfig::TipPanel, LWUIConfig::AnswerPanel}));
  const std::vector<hudtest::Raised> hidden = RaisedOf(Tamber::TBUIEvent::UIHide);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0].Int(0), LWUIConfig::TipPanel);
}

TEST_F(TipPanelGatingTest, TappingGetAnswerAgainWhileItsVideoPlaysChargesOnce) {
  OpenFromHud();
  Tap(tip()->getAnswerBtn);
  Tap(tip()->getAnswerBtn);
  EXPECT_EQ(ads->videos, 2) << "the HUD's video and one for the answer";
  VideoEnds(true);
  EXPECT_TRUE(Progress()->IsAnswer);
}

TEST_F(TipPanelGatingTest, AnAnswerAlreadyBoughtOpensWithoutAnotherVideo) {
  lockwise::LWUserDataManager::SP()->ChangeLevelDataAnswer("s1");
  OpenFromHud();
  EXPECT_FALSE(Showing(tip()->getAnswerBtn->gameObject()));
  EXPECT_TRUE(Showing(tip()->showAnswerBtn->gameObject()));
  Tap(tip()->showAnswerBtn);
  EXPECT_TRUE(Opened(LWUIConfig::AnswerPanel));
  EXPECT_EQ(ads->videos, 0) << "neither the hint button nor the panel charges again";
}

TEST_F(TipPanelGatingTest, TheHintButtonOpensABoughtAnswerWithoutAnotherVideo) {
  OpenFromHud();
  Tap(tip()->getAnswerBtn);
  VideoEnds(true);
  answer()->CloseView();
  raised.clear();
  TapUI(hud()->TipBtn->gameObject());
  EXPECT_EQ(Shown(), (std::vector<int>{LWUIConfig::TipPanel, LWUIConfig::AnswerPanel}));
  EXPECT_EQ(ads->videos, 2) << "one for the tip, one for the answer";
}

TEST_F(TipPanelGatingTest, ClosingTheTipPanelPutsTheRectangleAdvertBackThenHidesIt) {
  OpenFromHud();
  raised.clear();
  engine::GameObject* close = tip()->gameObject()->FindChild("Box/CloseBtn");
  ASSERT_NE(close, nullptr);
  TapUI(close);
  const std::vector<hudtest::Raised> seen = raised;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].tag, lockwise::LWEvent::ShowRectADS);
  EXPECT_TRUE(seen[0].args.empty());
  EXPECT_EQ(seen[1].tag, Tamber::TBUIEvent::UIHide);
  EXPECT_EQ(seen[1].Int(0), LWUIConfig::TipPanel);
  EXPECT_FALSE(Showing(tip()->gameObject()));
}

}  // namespace
}  // namespace tipstest
