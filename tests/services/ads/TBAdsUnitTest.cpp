// The advert units and their manager, over a recording SDK: retries, the
// interstitial's interval modes, banners around interstitials, removal of
// adverts, the reward event, and callbacks from other threads.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/platform/Screen.h"
#include "framework/schedule/TBScheduleTimer.h"
#include "services/FakeSdk.h"
#include "services/ServicesFixture.h"
#include "services/ads/TBBannerUnit.h"
#include "services/ads/TBInterstitialUnit.h"
#include "services/ads/TBRewardedvideoUnit.h"
#include "services/sdk/TBPluginSDKMgr.h"

namespace servicestest {
namespace {

using TBPluginSDK::TBAdsCode;
using TBPluginSDK::TBAdsManager;
using TBPluginSDK::TBAdsUnit;
using TBPluginSDK::TBBannerUnit;
using TBPluginSDK::TBInterstitialUnit;
using TBPluginSDK::TBRewardedvideoUnit;

// Runs the real manager and units against a fake SDK. Requests go down through the manager and a
// unit to the plugin, which writes them to the log. Callbacks go up through the listener, wait for
// the main thread, and take effect in the next frame. The tests compare the log, the rewards seen
// and the returned codes.
class AdsUnitTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The SDK manager owns the system, so this pointer is only borrowed and lasts until another
    // system is installed. The log is cleared so that lines from the installation cannot upset the
    // exact comparisons.
    sdk = InstallFakeSystem();
    sdk->log.Clear();
    // The last argument is the key under which TearDown removes the listener. The any_cast throws
    // unless the first argument is exactly a bool.
    Tamber::TBEventManager::SP()->AddEvent(
        TBAdsManager::RewardedVideoOver_ADS,
        [this](const std::string&, const Tamber::TBEventArgs& a) {
          rewards.push_back(std::any_cast<bool>(a.at(0)));
        },
        this);
  }
  void TearDown() override {
    // Goes before the base teardown, because the listener captures this fixture. The manager may
    // already be gone, hence the check.
    if (auto* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
    ServicesTest::TearDown();
  }

  // The four units of the game, initialised as the start-up does.
  void InitGameUnits(float interstitialInterval = -1) {
    std::vector<std::unique_ptr<TBAdsUnit>> units;
    units.push_back(std::make_unique<TBBannerUnit>("banner"));
    units.push_back(std::make_unique<TBBannerUnit>("rect"));
    auto inter = std::make_unique<TBInterstitialUnit>("interstitial");
    // With false the unit shows on request; with true it shows by itself when due. An interval of
    // -1 sets no waiting time between shows.
    inter->Init(false, interstitialInterval);
    units.push_back(std::move(inter));
    units.push_back(std::make_unique<TBRewardedvideoUnit>("rewardedvideo"));
    // This leads to InitADS, which creates the fake's plugin. Until then sdk->ads is null, so
    // tests must call this before they set ready or permission.
    TBAdsManager::SP()->Init(std::move(units), "cfg", 0.5f);
    sdk->log.Clear();
  }
  TBAdsManager& ads() { return *TBAdsManager::SP(); }
  // Reports a callback as the SDK does, then lets it reach the main thread.
  template <class Call>
  void Callback(Call call) {
    // Needs an earlier Init, which makes the ads manager the listener. The frame that follows
    // drains the queued call, so its effects can be checked on return.
    call(*TBPluginSDK::TBPluginSDKMgr::ADSListener());
    Frames(1);
  }
  const Tamber::TBScheduleTimer* RetryTimer(TBAdsUnit* unit) {
    // The unit's retry registration, if any.
    return dynamic_cast<const Tamber::TBScheduleTimer*>(
        Tamber::TBSchedule::SP()->Find(RetryHandler(unit), unit));
  }
  static Tamber::TBLoopHandler RetryHandler(TBAdsUnit* unit);

  FakeSystem* sdk = nullptr;
  std::vector<bool> rewards;
};

// The unit's retry callback, reached through a derived type that may name it.
struct RetryAccess : TBAdsUnit {
  using TBAdsUnit::_timerLoadAds;
};
Tamber::TBLoopHandler AdsUnitTest::RetryHandler(TBAdsUnit* unit) {
  // The using-declaration changes only the access: the member pointer still belongs to TBAdsUnit,
  // so it binds to a unit that is no RetryAccess. Find matches by handler and target, so this has
  // to equal what the unit registered.
  return Tamber::TBLoopHandler::Bind<&RetryAccess::_timerLoadAds>(unit);
}

TEST_F(AdsUnitTest, InitPassesTheConfigAndCreatesThenLoadsEveryUnitInOrder) {
  std::vector<std::unique_ptr<TBAdsUnit>> units;
  units.push_back(std::make_unique<TBBannerUnit>("banner"));
  units.push_back(std::make_unique<TBRewardedvideoUnit>("rewardedvideo"));
  ads().Init(std::move(units), "the config", 0.5f);
  // InitADS comes first because it creates the plugin that the units talk to. Each unit is created
  // and loaded before the next one starts, and to_string prints 0.5 with six decimals.
  EXPECT_EQ(sdk->log.Lines(),
            (std::vector<std::string>{"InitADS the config 0.500000", "Create banner", "LoadAds banner",
                                      "Create rewardedvideo", "LoadAds rewardedvideo"}));
  EXPECT_EQ(TBPluginSDK::TBPluginSDKMgr::ADSListener(), &ads());
  EXPECT_NE(Tamber::Loom::Current(), nullptr);
}

TEST_F(AdsUnitTest, FailedLoadsKeepOneRetryTimerRestartedEachTime) {
  InitGameUnits();
  TBAdsUnit* banner = ads().GetUnit("banner");
  // Failures arrive at about 0, 30 and 60 s, and the loop ends at 90 s. Timers that were not
  // restarted would have fired at 45 s, whereas the restarted one is due at 105 s.
  for (int i = 0; i < 3; ++i) {
    Callback([](auto& l) { l.onAdFailedToLoad("banner", "no fill"); });
    Seconds(30);  // each failure restarts the 45 s interval
  }
  EXPECT_TRUE(banner->IsFailed());
  const Tamber::TBScheduleTimer* timer = RetryTimer(banner);
  ASSERT_NE(timer, nullptr);
  EXPECT_FLOAT_EQ(timer->interval(), 45);
  EXPECT_EQ(timer->priority(), 1000);
  EXPECT_LE(timer->repeat(), 0);  // forever
  // 30 s after the last failure nothing has been retried yet.
  EXPECT_EQ(sdk->log.Count("LoadAds banner"), 0u);
  // Reaches 106 s, just past the retry due at 105 s. The 45 s after that reach 151 s, past the
  // next one at 150 s.
  Seconds(16);
  EXPECT_EQ(sdk->log.Count("LoadAds banner"), 1u);  // one timer, not three
  Seconds(45);
  EXPECT_EQ(sdk->log.Count("LoadAds banner"), 2u);  // keeps retrying

  Callback([](auto& l) { l.onAdLoaded("banner"); });
  EXPECT_FALSE(banner->IsFailed());
  // More than two intervals, so a timer that survived the successful load would show up in the
  // count.
  Seconds(100);
  EXPECT_EQ(sdk->log.Count("LoadAds banner"), 2u);
  EXPECT_EQ(RetryTimer(banner), nullptr);
}

TEST_F(AdsUnitTest, InterstitialWithoutIntervalShowsWheneverOneIsLoaded) {
  InitGameUnits(-1);
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::NoReady);
  sdk->ads->ready["interstitial"] = true;
  // The fake does not use up an advert when it is shown: ready stays true, so the second request
  // succeeds as well.
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::OK);
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::OK);
  EXPECT_EQ(sdk->log.Count("ShowAds interstitial"), 2u);
}

TEST_F(AdsUnitTest, InterstitialWithIntervalShowsOncePerInterval) {
  InitGameUnits(60);
  sdk->ads->ready["interstitial"] = true;
  // The first interval has to pass too: a loaded advert is refused right after Init. 59 s is still
  // too early, and 61 s is enough.
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::None);
  Seconds(59);
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::None);
  Seconds(2);
  // Not loaded: NoReady, and the permission to show stays.
  sdk->ads->ready["interstitial"] = false;
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::NoReady);
  sdk->ads->ready["interstitial"] = true;
  // Only a real show uses up the permission. The NoReady answer above left it in place, so this
  // request succeeds without another wait.
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::OK);
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::None);  // the next interval starts
  Seconds(59);
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::None);
  Seconds(2);
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::OK);
  EXPECT_EQ(sdk->log.Count("ShowAds interstitial"), 2u);
}

TEST_F(AdsUnitTest, AutomaticInterstitialIgnoresRequestsAndShowsWhenDue) {
  auto unit = std::make_unique<TBInterstitialUnit>("auto");
  // The manager takes ownership of the unit below, so the raw pointer is kept to configure it
  // afterwards.
  TBInterstitialUnit* inter = unit.get();
  std::vector<std::unique_ptr<TBAdsUnit>> units;
  units.push_back(std::move(unit));
  ads().Init(std::move(units), "cfg", 1);
  inter->Init(true, 10);
  sdk->ads->ready["auto"] = true;
  EXPECT_EQ(ads().ShowAds("auto"), TBAdsCode::None);
  Seconds(9);
  EXPECT_EQ(sdk->log.Count("ShowAds auto"), 0u);
  // Due but not loaded: checked again every frame until one can be shown.
  sdk->ads->ready["auto"] = false;
  Seconds(2);
  EXPECT_EQ(sdk->log.Count("ShowAds auto"), 0u);
  sdk->ads->ready["auto"] = true;
  Frames(1);
  EXPECT_EQ(sdk->log.Count("ShowAds auto"), 1u);
  // The new interval counts from the actual show at about 11 s, not from the due time of 10 s.
  // Nine seconds later nothing is due, while eleven seconds later the second show has happened.
  Seconds(9);
  EXPECT_EQ(sdk->log.Count("ShowAds auto"), 1u);
  Seconds(2);
  EXPECT_EQ(sdk->log.Count("ShowAds auto"), 2u);
}

TEST_F(AdsUnitTest, BannerHidesDuringAnInterstitialAndComesBackAfter) {
  InitGameUnits();
  ads().ShowAds("banner");
  EXPECT_EQ(sdk->log.Lines(), (std::vector<std::string>{"ShowAds banner"}));
  sdk->log.Clear();

  Callback([](auto& l) { l.onAdOpened("interstitial"); });
  EXPECT_EQ(sdk->log.Lines(), (std::vector<std::string>{"SetAppPauseOnBackground true", "HideAds banner"}));
  // IsShow tells whether the banner is wanted, not whether it is on screen. That memory is what
  // brings it back when the interstitial closes.
  EXPECT_TRUE(ads().IsShow("banner"));  // still wanted
  // A rectangle asked for during the interstitial waits for its end.
  sdk->log.Clear();
  EXPECT_EQ(ads().ShowAds("rect"), TBAdsCode::None);
  EXPECT_TRUE(sdk->log.Lines().empty());

  Callback([](auto& l) { l.onAdClosed("interstitial"); });
  // Only the first and last lines are pinned. The banner and the rectangle are counted instead,
  // which leaves their order open.
  auto lines = sdk->log.Lines();
  EXPECT_EQ(lines.front(), "SetAppPauseOnBackground false");
  EXPECT_EQ(sdk->log.Count("ShowAds banner"), 1u);
  EXPECT_EQ(sdk->log.Count("ShowAds rect"), 1u);
  EXPECT_EQ(lines.back(), "LoadAds interstitial");  // the next one loads

  // A hidden banner stays hidden after the next interstitial.
  ads().HideAds("banner");
  sdk->log.Clear();
  Callback([](auto& l) { l.onAdOpened("interstitial"); });
  Callback([](auto& l) { l.onAdClosed("interstitial"); });
  // Counts the banner alone, since the rectangle is still wanted and may be shown again.
  EXPECT_EQ(sdk->log.Count("ShowAds banner"), 0u);
}

TEST_F(AdsUnitTest, RemoveAdsLeavesOnlyTheRewardedVideo) {
  InitGameUnits();
  Tamber::TBEventManager::SP()->ExecuteEvent(TBAdsManager::Remove_ADS);
  EXPECT_EQ(ads().unitCount(), 1u);
  EXPECT_NE(ads().GetUnit("rewardedvideo"), nullptr);
  for (const char* id : {"banner", "rect", "interstitial"}) {
    EXPECT_EQ(sdk->log.Count(std::string("Destory ") + id), 1u) << id;
    // A removed unit is treated like an id that was never registered, so the answer is Null and
    // not NoReady.
    EXPECT_EQ(ads().ShowAds(id), TBAdsCode::Null) << id;
  }
  // Callbacks for removed units are ignored; a removed banner no longer
  // answers interstitial events.
  sdk->log.Clear();
  Callback([](auto& l) { l.onAdFailedToLoad("banner", "x"); });
  // Raised by hand, because a callback for the interstitial would no longer find a unit.
  Tamber::TBEventManager::SP()->ExecuteEvent(TBAdsManager::Interstitial_Closed);
  EXPECT_TRUE(sdk->log.Lines().empty());

  // Units given to a later Init are skipped unless rewarded.
  std::vector<std::unique_ptr<TBAdsUnit>> more;
  more.push_back(std::make_unique<TBBannerUnit>("banner2"));
  more.push_back(std::make_unique<TBRewardedvideoUnit>("video2"));
  // The removal outlasts the units it destroyed: the manager remembers it and filters what a later
  // Init brings.
  ads().Init(std::move(more), "cfg", 1);
  EXPECT_EQ(ads().GetUnit("banner2"), nullptr);
  EXPECT_NE(ads().GetUnit("video2"), nullptr);
}

TEST_F(AdsUnitTest, RewardRaisesTheEventWithTrueOnlyForComplete) {
  InitGameUnits();
  struct Case {
    const char* type;
    bool expected;
  } cases[] = {{"complete", true}, {"Complete", false}, {"skipped", false}, {"", false}};
  for (const Case& c : cases) {
    rewards.clear();
    // Called directly and not through Callback, which would run a frame and hide whether the event
    // was raised too early.
    TBPluginSDK::TBPluginSDKMgr::ADSListener()->onAdRewarded("rewardedvideo", c.type, 1);
    EXPECT_TRUE(rewards.empty()) << "raised before reaching the main thread";
    Frames(1);
    // Comparing the whole vector also proves that exactly one event was raised. The match is
    // case-sensitive, so "Complete" gives false.
    EXPECT_EQ(rewards, std::vector<bool>{c.expected}) << c.type;
  }
}

TEST_F(AdsUnitTest, RewardedVideoAsksPermissionThenReadiness) {
  InitGameUnits();
  sdk->ads->permission["rewardedvideo"] = false;
  // The fake has no readiness set here either, so both conditions fail and the answer shows that
  // permission is asked first. The next request gets NoReady from the fake's default of false.
  EXPECT_EQ(ads().ShowAds("rewardedvideo"), TBAdsCode::NoPermission);
  sdk->ads->permission["rewardedvideo"] = true;
  EXPECT_EQ(ads().ShowAds("rewardedvideo"), TBAdsCode::NoReady);
  sdk->ads->ready["rewardedvideo"] = true;
  EXPECT_EQ(ads().ShowAds("rewardedvideo"), TBAdsCode::OK);
  sdk->log.Clear();
  // Both callbacks are queued before one frame runs, so this also checks that they are handled in
  // the order they came.
  Callback([](auto& l) {
    l.onAdStarted("rewardedvideo");
    l.onAdClosed("rewardedvideo");
  });
  EXPECT_EQ(sdk->log.Lines(),
            (std::vector<std::string>{"SetAppPauseOnBackground true", "SetAppPauseOnBackground false",
                                      "LoadAds rewardedvideo"}));
  EXPECT_TRUE(rewards.empty());  // closed without a reward: nothing raised
}

TEST_F(AdsUnitTest, CallbacksFromAnotherThreadReachTheUnitsOnTheMainThreadInOrder) {
  InitGameUnits();
  ads().ShowAds("banner");
  sdk->log.Clear();
  std::thread sdkThread([] {
    auto* l = TBPluginSDK::TBPluginSDKMgr::ADSListener();
    l->onAdFailedToLoad("interstitial", "x");
    l->onAdOpened("interstitial");
    l->onAdClosed("interstitial");
    l->onAdRewarded("rewardedvideo", "complete", 5);
  });
  // After the join all four callbacks have been reported but no frame has run, so the checks below
  // see them still waiting.
  sdkThread.join();
  // Nothing touched the scheduler, the events or the SDK from that thread.
  EXPECT_TRUE(sdk->log.Lines().empty());
  EXPECT_EQ(RetryTimer(ads().GetUnit("interstitial")), nullptr);
  EXPECT_TRUE(rewards.empty());
  Frames(1);
  // Closing the interstitial asked for a new load, yet the retry from the earlier failure stays
  // registered. It is a successful load that removes it.
  EXPECT_NE(RetryTimer(ads().GetUnit("interstitial")), nullptr);
  EXPECT_EQ(sdk->log.Lines(), (std::vector<std::string>{"SetAppPauseOnBackground true", "HideAds banner",
                                                        "SetAppPauseOnBackground false", "ShowAds banner",
                                                        "LoadAds interstitial"}));
  EXPECT_EQ(rewards, std::vector<bool>{true});
}

TEST_F(AdsUnitTest, CallbacksFromEightSdkThreadsAtOnceAllReachTheMainThreadWhileItRuns) {
  InitGameUnits();
  constexpr int kThreads = 8, kRounds = 50;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Filled without a lock, which works only because the event is raised on the main thread, as the
  // last loop checks.
  std::vector<std::thread::id> rewardThreads;
  Tamber::TBEventManager::SP()->AddEvent(
      TBAdsManager::RewardedVideoOver_ADS,
      [&](const std::string&, const Tamber::TBEventArgs&) {
        rewardThreads.push_back(std::this_thread::get_id());
      },
      &rewardThreads);
  std::atomic<int> finished{0};
  std::vector<std::thread> sdkThreads;
  for (int t = 0; t < kThreads; ++t)
    sdkThreads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; ++i) {
        auto* l = TBPluginSDK::TBPluginSDKMgr::ADSListener();
        l->onAdLoaded(t % 2 ? "interstitial" : "banner");
        l->onAdRewarded("rewardedvideo", i % 2 ? "complete" : "skipped", 1);
        // An unknown id takes the same route between the valid ones and must not disturb them.
        l->onAdClicked("nope");
      }
      ++finished;
    });
  // The main thread keeps running frames (and so draining) meanwhile.
  while (finished.load() < kThreads) Frames(1);
  for (std::thread& t : sdkThreads) t.join();
  // Callbacks posted after the last drain in the loop are still queued, and one more frame
  // delivers them.
  Frames(1);
  Tamber::TBEventManager::SP()->RemoveAllEvent(&rewardThreads);
  EXPECT_EQ(rewards.size(), size_t{kThreads * kRounds});
  // Odd rounds report "complete": 25 of 50 in each thread, so 200 of the 400 rewards are true.
  EXPECT_EQ(std::count(rewards.begin(), rewards.end(), true), kThreads * kRounds / 2);
  ASSERT_EQ(rewardThreads.size(), size_t{kThreads * kRounds});
  for (std::thread::id id : rewardThreads) EXPECT_EQ(id, mainThread);
}

TEST_F(AdsUnitTest, UnitsLetGoOfThePluginsOfAReplacedSystem) {
  InitGameUnits();
  sdk->ads->ready["interstitial"] = true;
  sdk->ads->permission["rewardedvideo"] = true;
  // From here on sdk points to a replaced system and must not be used, so the checks read the
  // second one.
  FakeSystem* second = InstallFakeSystem();  // frees the first system's plugins
  second->InitADS("cfg", 1);
  second->log.Clear();
  EXPECT_FALSE(ads().AdsIsReady("interstitial"));
  // The second plugin would grant permission by default, so false shows that the units hold no
  // plugin at all and do not pick up the new one.
  EXPECT_FALSE(ads().AdsIsPermission("rewardedvideo"));
  EXPECT_EQ(ads().ShowAds("interstitial"), TBAdsCode::NoReady);
  EXPECT_EQ(ads().ShowAds("rewardedvideo"), TBAdsCode::NoPermission);
  ads().ShowAds("banner");
  ads().HideAds("banner");
  ads().ForceUpdatePosition("banner", 1, 2);
  EXPECT_TRUE(second->log.Lines().empty());
}

TEST_F(AdsUnitTest, UnknownIdsAreNullFalseOrIgnored) {
  InitGameUnits();
  EXPECT_EQ(ads().ShowAds("nope"), TBAdsCode::Null);
  // The overload with a position and a camera has its own lookup to check, and it must return
  // before it moves anything.
  EXPECT_EQ(ads().ShowAds("nope", {1, 2}, nullptr), TBAdsCode::Null);
  EXPECT_FALSE(ads().IsShow("nope"));
  EXPECT_FALSE(ads().AdsIsReady("nope"));
  EXPECT_FALSE(ads().AdsIsPermission("nope"));
  ads().HideAds("nope");
  ads().ForceUpdatePosition("nope", 1, 2);
  Callback([](auto& l) { l.onAdLoaded("nope"); });
  EXPECT_TRUE(sdk->log.Lines().empty());
}

TEST_F(AdsUnitTest, ShowAtAPositionMovesTheBannerToTopLeftPixels) {
  InitGameUnits();
  // No camera: the point is already in screen pixels (origin bottom left).
  EXPECT_EQ(ads().ShowAds("rect", {100.7f, 200.2f}, nullptr), TBAdsCode::None);
  // The SDK counts y from the top, so the point is flipped and then cut to whole pixels: with a
  // height of 284, 284 - 200.2 = 83.8 becomes 83, and x 100.7 becomes 100. The banner is shown
  // first and then moved; None is its normal answer here, although the SDK was called.
  const int y = static_cast<int>(static_cast<float>(engine::Screen::height()) - 200.2f);
  EXPECT_EQ(sdk->log.Lines(),
            (std::vector<std::string>{"ShowAds rect", "ForceUpdatePosition rect 100 " + std::to_string(y)}));
}

}  // namespace
}  // namespace servicestest
