// The hint flow with the desktop's simulated rewarded video, on the game's
// real start-up in the test level: the HUD's hint button is tapped, the
// video overlay counts down above the paused game, and the player either
// waits for its end and taps the close button (the tip opens) or taps the
// close button early (no tip; a dialog in the player's language says why).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/director/TBDirector.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/LWUIConfig.h"
#include "lockwise/text/UiText.h"
#include "nlohmann/json.hpp"
#include "screens/hud/GameUI.h"
#include "screens/hud/GameUICtrl.h"
#include "screens/tips/TipPanel.h"
#include "screens/tips/TipPanelCtrl.h"
#include "services/gameads/LWADSManager.h"
#include "services/sdk/desktop/DesktopAdOverlay.h"
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "support/ResourceOverlay.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/dialog/TBModalPanel.h"

namespace {

using engine::Vec2;
using lockwise::LWUIConfig;
using TBPluginSDK::Desktop::DesktopAdOverlay;

class RewardedVideoPlayTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    overlay.emplace(LOCKWISE_RESOURCE_DIR, std::string(LOCKWISE_TEST_DATA_DIR) + "/level");
    // Videos that always load, at once, and play for two seconds.
    std::filesystem::copy_file(std::string(LOCKWISE_TEST_DATA_DIR) + "/advert/LWServiceSettings.json",
                               overlay->root() / "LWServiceSettings.json",
                               std::filesystem::copy_options::overwrite_existing);
    if (!Fills()) {
      const std::filesystem::path path = overlay->root() / "LWServiceSettings.json";
      nlohmann::json service = nlohmann::json::parse(std::ifstream(path));
      service["m_DesktopAdsFailRate"] = 1;
      std::ofstream(path) << service.dump();
    }
    engine::PlatformSettings settings;
    settings.dataDir = folder.dir().string();
    settings.headless = true;
    settings.language = "ja";
    ASSERT_EQ(engine::Application::Configure(settings), "");
    ASSERT_TRUE(testsupport::PrepareGame());
    eng = testsupport::MakeGameEngine(320, 568);
    const engine::Status started = eng->Start("Launch");
    ASSERT_TRUE(started.ok()) << started.message();
    Frames(12);
    lockwise::LevelManager::SP()->CreateLevel("s1");
    Frames(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Level1");
    ASSERT_NE(Hud(), nullptr);
    if (Fills()) {
      ASSERT_TRUE(Until([] { return lockwise::LWADSManager::AdsIsReady("rewardedvideo"); }))
          << "the video never loaded";
    }
  }
  // Whether the simulated adverts load; when not, every load fails.
  virtual bool Fills() const { return true; }
  void TearDown() override {
    testsupport::StopGame(eng);
    overlay.reset();
    EngineTest::TearDown();
  }

  void Frames(int n) { testsupport::RunFrames(*eng, n); }
  // Frames with a little real time between them, for the advert thread.
  template <class P>
  bool Until(P done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < end) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  lockwise::GameUI* Hud() const {
    auto* ctrl =
        dynamic_cast<lockwise::GameUICtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::GameUI));
    return ctrl ? ctrl->view() : nullptr;
  }
  lockwise::TipPanel* Tip() const {
    auto* ctrl =
        dynamic_cast<lockwise::TipPanelCtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::TipPanel));
    return ctrl ? ctrl->view() : nullptr;
  }
  bool TipShowing() const { return Tip() && Tip()->gameObject()->activeInHierarchy(); }
  DesktopAdOverlay* Video() const {
    engine::GameObject* go = engine::World::Get().Find("DesktopAdOverlay");
    return go && !go->IsDestroyRequested() ? go->GetComponent<DesktopAdOverlay>() : nullptr;
  }
  Tamber::TBModalPanel* Dialog() const {
    engine::GameObject* go = engine::World::Get().Find("TBDialogPanel");
    return go && !go->IsDestroyRequested() ? go->GetComponent<Tamber::TBModalPanel>() : nullptr;
  }
  // The seconds on the video's badge, as drawn; empty when the badge is gone.
  std::string Countdown() const {
    engine::GameObject* digits = Video()->gameObject()->FindChild("Countdown/Seconds");
    if (!digits || !digits->activeInHierarchy()) return "";
    return digits->GetComponent<engine::Text>()->text();
  }
  bool Shows(const char* child) const {
    engine::GameObject* go = Video()->gameObject()->FindChild(child);
    return go && go->activeInHierarchy();
  }
  bool IsTip() const {
    auto data = lockwise::LWUserDataManager::SP()->GetLevelData("s1");
    return data && data->IsTip;
  }

  // A tap at the middle of a UI object, as the finger gives it.
  void Tap(const engine::GameObject* go, const engine::Camera* camera) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go->transform());
    ASSERT_NE(rect, nullptr);
    const Vec2 at = engine::RectTransformUtility::ScreenBounds(*rect, camera).center();
    const engine::Status s = testsupport::TapScreen(*eng, at);
    ASSERT_TRUE(s.ok()) << s.message();
  }
  void TapHint() { Tap(Hud()->TipBtn->gameObject(), Tamber::TBDirector::SP()->MainCamera()); }
  void TapClose() {
    ASSERT_NE(Video(), nullptr);
    Tap(Video()->closeButton()->gameObject(), nullptr);  // the overlay draws in screen space
  }

  savetest::SaveTestFolder folder;
  std::optional<testsupport::ResourceOverlay> overlay;
  std::unique_ptr<engine::Engine> eng;
};

TEST_F(RewardedVideoPlayTest, TheVideoCountsDownOverThePausedGameAndGrantsTheTipWhenWatched) {
  TapHint();
  ASSERT_NE(Video(), nullptr) << "the hint button played no video";
  EXPECT_TRUE(Video()->rewarded());
  EXPECT_EQ(Countdown(), "2");
  EXPECT_TRUE(Shows("DesktopAdCreative/WatchToEnd"));
  EXPECT_TRUE(Shows("CloseBtn")) << "the close control is there from the start";
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the game plays on under the video";
  EXPECT_FALSE(TipShowing());
  Frames(60);
  EXPECT_EQ(Countdown(), "1");
  // A tap on the game's settings button through the video does not reach it.
  Tap(Hud()->MenuBtn->gameObject(), Tamber::TBDirector::SP()->MainCamera());
  EXPECT_FALSE(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::SetUpPanel)->IsShow());
  ASSERT_TRUE(Until([&] { return TipShowing(); })) << "no tip after the video's end";
  EXPECT_TRUE(IsTip());
  ASSERT_NE(Video(), nullptr) << "the video closes only when the player closes it";
  EXPECT_TRUE(Video()->watched());
  EXPECT_EQ(Countdown(), "");
  EXPECT_TRUE(Shows("Watched"));
  EXPECT_TRUE(Shows("DesktopAdCreative/Earned"));
  EXPECT_FALSE(Shows("DesktopAdCreative/WatchToEnd"));
  TapClose();
  Frames(1);
  EXPECT_EQ(Video(), nullptr);
  EXPECT_EQ(Dialog(), nullptr) << "a watched video needs no word";
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(TipShowing());
  EXPECT_FALSE(Tip()->tipTxt->text().empty());
}

TEST_F(RewardedVideoPlayTest, ClosingTheVideoEarlyGrantsNothingAndSaysSoInThePlayersLanguage) {
  TapHint();
  ASSERT_NE(Video(), nullptr);
  Frames(30);
  TapClose();
  Frames(1);
  EXPECT_EQ(Video(), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  ASSERT_NE(Dialog(), nullptr) << "the player is not told why there is no tip";
  EXPECT_EQ(Dialog()->message(), lockwise::UiText("ad.notWatched", "jp"));
  EXPECT_NE(Dialog()->message(), "ad.notWatched");
  ASSERT_EQ(Dialog()->buttonCount(), 1u);
  // The reward never comes, however long the game goes on.
  ASSERT_TRUE(Until([] { return lockwise::LWADSManager::AdsIsReady("rewardedvideo"); }));
  Frames(180);
  EXPECT_FALSE(TipShowing());
  EXPECT_FALSE(IsTip());
  Tap(Dialog()->button(0)->gameObject(), nullptr);
  Frames(1);
  EXPECT_EQ(Dialog(), nullptr);
  // The next video, watched to the end, does give the tip.
  TapHint();
  ASSERT_NE(Video(), nullptr);
  ASSERT_TRUE(Until([&] { return TipShowing(); }));
  EXPECT_TRUE(IsTip());
}

class RewardedVideoNoFillPlayTest : public RewardedVideoPlayTest {
 protected:
  bool Fills() const override { return false; }
};

TEST_F(RewardedVideoNoFillPlayTest, NoVideoToShowIsSaidInThePlayersLanguage) {
  Frames(30);  // a load or two failed
  TapHint();
  Frames(1);
  EXPECT_EQ(Video(), nullptr);
  ASSERT_NE(Dialog(), nullptr) << "the player is not told why there is no video";
  EXPECT_EQ(Dialog()->message(), lockwise::UiText("ad.noVideo", "jp"));
  ASSERT_EQ(Dialog()->buttonCount(), 1u);
  const engine::Text* label = Dialog()->button(0)->gameObject()->GetComponentInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), lockwise::UiText("ad.close", "jp"));
  Tap(Dialog()->button(0)->gameObject(), nullptr);
  Frames(1);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_FALSE(TipShowing());
}

}  // namespace
