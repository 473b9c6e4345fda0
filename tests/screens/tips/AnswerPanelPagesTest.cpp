// The answer panel's pages: one picture and one caption per step of the
// level's answer, paging buttons only where there is a step to go to, the
// page kept across closing and reopening, and texts in the player's language.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "screens/tips/AnswerPanel.h"
#include "screens/tips/AnswerPanelCtrl.h"
#include "screens/tips/TipPanel.h"
#include "screens/tips/TipsTest.h"
#include "widgets/buttons/TBButtonScale.h"

namespace tipstest {
namespace {

class AnswerPanelPagesTest : public TipsTest {
 protected:
  // The answer of the current level, as a player who bought its tip before.
  void OpenAnswer(const char* levelID) {
    lockwise::LWUserDataManager::SP()->ChangeLevelDataType("s1");  // opens s2
    // With the tip marked as bought, the HUD leads straight to the answer. Without it the tip
    // panel would come first, as the language test below relies on.
    lockwise::LWUserDataManager::SP()->ChangeLevelDataTip(levelID);
    EnterLevel(levelID);
    OpenFromHud();
    ASSERT_NE(answer(), nullptr);
    ASSERT_TRUE(Showing(answer()->gameObject()));
  }
  bool NextShows() const { return Showing(answer()->NextBtn->gameObject()); }
  bool PreShows() const { return Showing(answer()->PreBtn->gameObject()); }
  const std::string& Caption() const { return answer()->TipText->text(); }
  // Compares sprite pointers, which works because loading the same path again gives the same
  // sprite. The checks for an enabled image and a sprite come first, so a missing resource cannot
  // match an empty image as null against null.
  bool Pictures(const char* path) const {
    const engine::Image* image = answer()->TipImg.Get();
    return image->enabled() && image->sprite() &&
           image->sprite() == engine::Resources::Load<engine::Sprite>(path);
  }
  static void SetLanguage(const char* language) {
    engine::PlatformSettings settings;
    settings.headless = true;
    // The settings are handed over as a whole, so the present data path is passed along with the
    // new language. Changing it would separate the test from the progress already stored there.
    settings.dataDir = engine::Application::PersistentDataPath();
    settings.language = language;
    settings.screenWidth = 320;
    settings.screenHeight = 568;
    // Configure returns an error text, and an empty one means success. A failure here ends this
    // helper but not the test that called it.
    ASSERT_EQ(engine::Application::Configure(settings), "");
  }
};

TEST_F(AnswerPanelPagesTest, ThreeStepsPageWithOnlyTheButtonsThatLeadSomewhere) {
  OpenAnswer("s1");
  struct Page {
    const char* picture;
    const char* caption;
    bool next;
    bool pre;
  };
  // The first step has no way back, the last no way on, and the middle one has both buttons.
  const Page pages[] = {{"Answer/s1_1", "Tap the note on the desk and read it.", true, false},
                        {"Answer/s1_2", "Lift the lamp and take the brass key.", true, true},
                        {"Answer/s1_3", "Drag the key onto the drawer to open it.", false, true}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(answerCtrl()->page(), i);
    EXPECT_TRUE(Pictures(pages[i].picture));
    EXPECT_EQ(Caption(), pages[i].caption);
    EXPECT_EQ(NextShows(), pages[i].next);
    EXPECT_EQ(PreShows(), pages[i].pre);
    // The last page has no next button to tap, so the loop ends on page 2 and the tap on PreBtn
    // below leads to page 1.
    if (pages[i].next) Tap(answer()->NextBtn);
  }
  Tap(answer()->PreBtn);
  EXPECT_EQ(answerCtrl()->page(), 1);
  EXPECT_EQ(Caption(), pages[1].caption);
}

TEST_F(AnswerPanelPagesTest, ReopeningWithinTheLevelShowsTheStepLastSeen) {
  OpenAnswer("s1");
  Tap(answer()->NextBtn);
  Tap(answer()->NextBtn);
  engine::GameObject* close = answer()->gameObject()->FindChild("Box/CloseBtn");
  ASSERT_NE(close, nullptr);
  TapUI(close);
  // The panel must really be closed at this point, or the checks below would just look at the page
  // that was never left.
  ASSERT_FALSE(Showing(answer()->gameObject()));
  OpenFromHud();
  EXPECT_TRUE(Showing(answer()->gameObject()));
  // Pages count from 0, so two taps on next lead to 2, the third step. It is kept by the
  // controller across the closing, and the buttons are set to suit it again.
  EXPECT_EQ(answerCtrl()->page(), 2);
  EXPECT_EQ(Caption(), "Drag the key onto the drawer to open it.");
  EXPECT_FALSE(NextShows());
  EXPECT_TRUE(PreShows());
}

TEST_F(AnswerPanelPagesTest, APageKeptFromALongerAnswerStaysWithinTheNextLevelsSteps) {
  OpenAnswer("s1");
  Tap(answer()->NextBtn);
  Tap(answer()->NextBtn);
  answer()->CloseView();
  // s3 has two steps; the level changes while the HUD stays.
  lockwise::LWUserDataManager::SP()->ChangeLevelDataType("s2");  // opens s3
  OpenAnswer("s3");
  // The kept page is 2, but two steps allow just 0 and 1, so it is brought down to the last one.
  // Used as it was, it would point past the end of the shorter answer.
  EXPECT_EQ(answerCtrl()->page(), 1);
  EXPECT_TRUE(Pictures("Answer/s3_2"));
  EXPECT_FALSE(NextShows());
  EXPECT_TRUE(PreShows());
}

// One language of the device with the texts expected for it: `tip` is what the tip panel shows,
// `step` the caption of the first step of the answer.
struct LanguageCase {
  const char* device;
  const char* tip;
  const char* step;
};

class AnswerPanelLanguageTest : public AnswerPanelPagesTest,
                                public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(AnswerPanelLanguageTest, TextsFollowThePlayersLanguageWithEnglishForOthers) {
  // Set before any panel is opened, so both panels get their texts with the new language in place.
  SetLanguage(GetParam().device);
  OpenFromHud();
  EXPECT_EQ(tip()->tipTxt->text(), GetParam().tip);
  tip()->CloseView();
  // The first opening showed the tip, so the same way in now leads to the answer.
  OpenFromHud();
  ASSERT_NE(answer(), nullptr);
  EXPECT_EQ(Caption(), GetParam().step);
}

// "ko" has texts of its own, while "de" stands for the languages without any and expects the
// English ones. The language code becomes the end of the test's name, which may hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, AnswerPanelLanguageTest,
    ::testing::Values(LanguageCase{"ko", "책상 위 쪽지에 열쇠가 숨겨진 곳이 적혀 있어요. 램프 아래를 보세요.",
                                   "책상 위 쪽지를 눌러 읽으세요."},
                      LanguageCase{"de",
                                   "The note on the desk says where the key is hidden: look under the lamp.",
                                   "Tap the note on the desk and read it."}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.device); });

}  // namespace
}  // namespace tipstest
