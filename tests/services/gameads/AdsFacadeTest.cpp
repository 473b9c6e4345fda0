// The game's ads facade, the debug adapter and the rewarded-video flow of
// AdsUtils with its dialogs.

#include <gtest/gtest.h>

#include <any>

#include "engine/platform/Application.h"
#include "services/ServicesFixture.h"
#include "services/gameads/AdsDebug.h"
#include "services/gameads/AdsUtils.h"
#include "services/gameads/IADSAdapter.h"
#include "services/gameads/LWADSManager.h"

namespace servicestest {
namespace {

using lockwise::AdsUtils;
using lockwise::LWADSManager;

// Exercises the static LWADSManager facade and the rewarded-video flow of AdsUtils built on it.
// The facade passes calls to whatever adapter Init received; this one writes each show, hide, move
// and preload call to a list. AdsUtils asks the facade for permission and readiness, opens a
// dialog on refusal, and otherwise keeps a handler waiting for the RewardedVideoOver_ADS event.
// The fixture plays the end of a video by raising that event itself and collects in `heard` what
// the handlers were given. Tests install an adapter first, then make requests, then raise the
// event.
class RecordingAdapter final : public lockwise::IADSAdapter {
 public:
  void ShowBanner(const std::string& id) override { calls.push_back("ShowBanner " + id); }
  // The camera is ignored and the coordinates are cut to whole numbers, so {3, 4} is recorded as
  // "at 3,4".
  void ShowBanner(const std::string& id, engine::Vec2 p, const engine::Camera*) override {
    calls.push_back("ShowBanner " + id + " at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
  }
  void HideBanner(const std::string& id) override { calls.push_back("HideBanner " + id); }
  void ForceUpdatePosition(const std::string& id, int x, int y) override {
    calls.push_back("ForceUpdatePosition " + id + " " + std::to_string(x) + " " + std::to_string(y));
  }
  void PreLoadInterstitial() override { calls.push_back("PreLoadInterstitial"); }
  void PreLoadRewardedVideo() override { calls.push_back("PreLoadRewardedVideo"); }
  // The 3 here and the 4 below differ from each other and from the facade's 0 without an adapter,
  // so a test can tell whose answer came back.
  int ShowInterstitial() override {
    calls.push_back("ShowInterstitial");
    return 3;
  }
  int ShowRewardedVideo() override {
    calls.push_back("ShowRewardedVideo");
    return 4;
  }
  // Both queries stay out of `calls`, so asking does not disturb the expected list. They compare
  // the id exactly: a caller that passes a wrong id gets false even with the flags set.
  bool AdsIsPermission(const std::string& id) override { return id == "rewardedvideo" && permission; }
  bool AdsIsReady(const std::string& id) override { return id == "rewardedvideo" && ready; }

  // With both flags true a video can be shown at once; a test clears one to provoke the matching
  // dialog.
  bool permission = true;
  bool ready = true;
  std::vector<std::string> calls;
};

class AdsFacadeTest : public ServicesTest {
 protected:
  // Reconfigures the application for `lang` and then resets AdsUtils. The reset is needed because
  // AdsUtils keeps the texts it chose at its first request. A failed ASSERT here leaves just this
  // helper, so the calling test would go on without the reset.
  void SetLanguage(const std::string& lang) {
    engine::PlatformSettings settings;
    settings.dataDir = (root / "data").string();
    settings.language = lang;
    settings.headless = true;
    settings.screenWidth = 160;
    settings.screenHeight = 284;
    ASSERT_EQ(engine::Application::Configure(settings), "");
    AdsUtils::SP()->Reset();
  }
  // Returns the configuration to English before the base class tears down, so a test that fails
  // midway through the languages does not pass its own on.
  void TearDown() override {
    SetLanguage("en");
    ServicesTest::TearDown();
  }
  // A handler that records each call's tag and boolean argument.
  Tamber::TBEventHandler Recorder(const std::string& name) {
    // The lambda holds `this`, so it must not be called after the fixture is gone. It demands
    // exactly one argument, a bool; any_cast throws on another type.
    return [this, name](const std::string& tag, const Tamber::TBEventArgs& args) {
      ASSERT_EQ(args.size(), 1u);
      heard.push_back(name + " " + tag + " " + (std::any_cast<bool>(args[0]) ? "true" : "false"));
    };
  }
  // Delivers the event during the call, so tests can check `heard` on the next line without
  // running a frame.
  void Raise(bool watched) {
    Tamber::TBEventManager::SP()->ExecuteEvent(LWADSManager::RewardedVideoOver_ADS,
                                               Tamber::TBEventArgs{std::any(watched)});
  }
  // The returned pointer shares the adapter with the facade, so a test can change the flags and
  // read the calls after installing it.
  std::shared_ptr<RecordingAdapter> Install() {
    auto adapter = std::make_shared<RecordingAdapter>();
    LWADSManager::Init(adapter);
    return adapter;
  }

  std::vector<std::string> heard;
};

TEST_F(AdsFacadeTest, WithoutAdapterNothingHappensAndShowsAnswerZero) {
  LWADSManager::ShowBanner(LWADSManager::BannerAdsID);
  LWADSManager::ShowBanner(LWADSManager::RectAdsID, {1, 2}, nullptr);
  LWADSManager::HideBanner(LWADSManager::BannerAdsID);
  LWADSManager::ForceUpdatePosition(LWADSManager::RectAdsID, 1, 2);
  LWADSManager::PreLoadInterstitial();
  LWADSManager::PreLoadRewardedVideo();
  EXPECT_FALSE(LWADSManager::AdsIsPermission(LWADSManager::RewardedvideoAdsID));
  EXPECT_FALSE(LWADSManager::AdsIsReady(LWADSManager::RewardedvideoAdsID));
  EXPECT_EQ(LWADSManager::ShowInterstitial(), 0);
  EXPECT_EQ(LWADSManager::ShowRewardedVideo(), 0);
}

TEST_F(AdsFacadeTest, CallsGoToTheInstalledAdapter) {
  auto adapter = Install();
  LWADSManager::ShowBanner("banner");
  LWADSManager::ShowBanner("rect", {3, 4}, nullptr);
  LWADSManager::HideBanner("rect");
  LWADSManager::ForceUpdatePosition("rect", 5, 6);
  LWADSManager::PreLoadInterstitial();
  LWADSManager::PreLoadRewardedVideo();
  EXPECT_EQ(LWADSManager::ShowInterstitial(), 3);
  EXPECT_EQ(LWADSManager::ShowRewardedVideo(), 4);
  EXPECT_TRUE(LWADSManager::AdsIsPermission("rewardedvideo"));
  EXPECT_EQ(adapter->calls,
            (std::vector<std::string>{"ShowBanner banner", "ShowBanner rect at 3,4", "HideBanner rect",
                                      "ForceUpdatePosition rect 5 6", "PreLoadInterstitial",
                                      "PreLoadRewardedVideo", "ShowInterstitial", "ShowRewardedVideo"}));
  // Taking the adapter away brings back the answer 0 in place of the 3 seen above.
  LWADSManager::Init(nullptr);
  EXPECT_EQ(LWADSManager::ShowInterstitial(), 0);
}

TEST_F(AdsFacadeTest, DialogTextsFollowTheLanguageOnlySimplifiedChineseIsTranslated) {
  struct Case {
    const char* lang;
    const char* noPermission;
    const char* noReady;
    const char* close;
  } cases[] = {
      {"zh-cn", "没有权限，无法获得广告!", "视频广告未填充!", "关闭"},
      {"zh", "没有权限，无法获得广告!", "视频广告未填充!", "关闭"},
      {"zh-hk", "No Permission!", "No RewardedVideo!", "close"},
      {"zh-tw", "No Permission!", "No RewardedVideo!", "close"},
      {"ja", "No Permission!", "No RewardedVideo!", "close"},
      {"ko", "No Permission!", "No RewardedVideo!", "close"},
      {"de", "No Permission!", "No RewardedVideo!", "close"},
      {"en", "No Permission!", "No RewardedVideo!", "close"},
  };
  // One adapter serves all the languages. From the second pass on, `ready` is still false when
  // permission is refused, yet the permission text is expected: permission is checked before
  // readiness.
  auto adapter = Install();
  for (const Case& c : cases) {
    SetLanguage(c.lang);
    // Cleared for each language, so index 0 is the refused permission and index 1 the missing
    // video.
    dialogs->shown.clear();
    adapter->permission = false;
    AdsUtils::SP()->ShowRewardedVideo(Recorder("h"));
    adapter->permission = true;
    adapter->ready = false;
    AdsUtils::SP()->ShowRewardedVideo(Recorder("h"));
    ASSERT_EQ(dialogs->shown.size(), 2u) << c.lang;
    for (const auto& d : dialogs->shown) {
      EXPECT_EQ(d.kind, "close");
      EXPECT_EQ(d.title, "");
      EXPECT_EQ(d.close, c.close) << c.lang;
    }
    EXPECT_EQ(dialogs->shown[0].msg, c.noPermission) << c.lang;
    EXPECT_EQ(dialogs->shown[1].msg, c.noReady) << c.lang;
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(adapter->calls.empty());  // no video was asked for
}

TEST_F(AdsFacadeTest, TextsAreChosenOnceAtTheFirstRequest) {
  SetLanguage("zh-cn");
  AdsUtils::SP()->ShowRewardedVideo(Recorder("h"));
  // Configures directly instead of through SetLanguage, which would reset AdsUtils and drop the
  // kept texts. With no adapter installed both requests are refused, so the second dialog shows
  // whether the Chinese text survived the change to English.
  engine::PlatformSettings settings;
  settings.dataDir = (root / "data").string();
  settings.language = "en";
  settings.screenWidth = 160;
  settings.screenHeight = 284;
  ASSERT_EQ(engine::Application::Configure(settings), "");
  AdsUtils::SP()->ShowRewardedVideo(Recorder("h"));
  ASSERT_EQ(dialogs->shown.size(), 2u);
  EXPECT_EQ(dialogs->shown[1].msg, "没有权限，无法获得广告!");
}

TEST_F(AdsFacadeTest, WithoutAdapterTheRequestShowsNoPermission) {
  AdsUtils::SP()->ShowRewardedVideo(Recorder("h"));
  ASSERT_EQ(dialogs->shown.size(), 1u);
  EXPECT_EQ(dialogs->shown[0].msg, "No Permission!");
  // A refused request must not leave its handler behind, or the event raised below would grant a
  // reward for a video that was not shown.
  EXPECT_FALSE(AdsUtils::SP()->IsWaiting());
  Raise(true);
  EXPECT_TRUE(heard.empty());
}

TEST_F(AdsFacadeTest, WatchedVideoCallsTheHandlerOnceWithTheResult) {
  auto adapter = Install();
  AdsUtils::SP()->ShowRewardedVideo(Recorder("h"));
  EXPECT_EQ(adapter->calls, std::vector<std::string>{"ShowRewardedVideo"});
  EXPECT_TRUE(dialogs->shown.empty());
  EXPECT_TRUE(AdsUtils::SP()->IsWaiting());
  // An unfinished video is reported too: the handler receives false and is used up by it.
  Raise(false);
  EXPECT_EQ(heard, std::vector<std::string>{"h RewardedVideoOverADS false"});
  Raise(true);  // nobody waits any more
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_FALSE(AdsUtils::SP()->IsWaiting());
}

// The first handler is dropped without being told. Were both kept, one video would be answered
// twice.
TEST_F(AdsFacadeTest, SecondRequestReplacesTheWaitingHandler) {
  Install();
  AdsUtils::SP()->ShowRewardedVideo(Recorder("first"));
  AdsUtils::SP()->ShowRewardedVideo(Recorder("second"));
  Frames(1);  // one subscription, even after the manager's tick
  EXPECT_EQ(Tamber::TBEventManager::SP()->tagListSize(LWADSManager::RewardedVideoOver_ADS), 1u);
  Raise(true);
  EXPECT_EQ(heard, std::vector<std::string>{"second RewardedVideoOverADS true"});
}

TEST_F(AdsFacadeTest, HandlerMayAskForTheNextVideo) {
  Install();
  // The handler makes a new request while the event is still being delivered. AdsUtils therefore
  // has to let go of the old handler before calling it; clearing afterwards would wipe out the new
  // one.
  AdsUtils::SP()->ShowRewardedVideo([this](const std::string&, const Tamber::TBEventArgs&) {
    heard.push_back("first");
    AdsUtils::SP()->ShowRewardedVideo(Recorder("next"));
  });
  Raise(true);
  // Still waiting means the new handler was not run by the event that started it. It takes the
  // second event.
  EXPECT_TRUE(AdsUtils::SP()->IsWaiting());
  Raise(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "next RewardedVideoOverADS true"}));
}

TEST_F(AdsFacadeTest, DebugAdapterGrantsTheRewardInsideTheRequest) {
  LWADSManager::Init(std::make_shared<lockwise::AdsDebug>());
  EXPECT_TRUE(LWADSManager::AdsIsPermission("anything"));
  EXPECT_TRUE(LWADSManager::AdsIsReady("anything"));
  EXPECT_EQ(LWADSManager::ShowInterstitial(), 4);
  // No Raise is needed: the debug adapter reports the watched video from within its own show call.
  // This works because AdsUtils is already listening when it asks for the video; subscribing
  // afterwards would miss the event.
  AdsUtils::SP()->ShowRewardedVideo(Recorder("h"));
  EXPECT_EQ(heard, std::vector<std::string>{"h RewardedVideoOverADS true"});
  EXPECT_TRUE(dialogs->shown.empty());
}

}  // namespace
}  // namespace servicestest
