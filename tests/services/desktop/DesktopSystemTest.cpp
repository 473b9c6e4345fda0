// The desktop stand-in for the phone's SDK: simulated adverts end to end
// (load on the worker thread, overlay, reward on the main thread), failing
// loads, analytics lines, channel name and exit.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "framework/save/TBEncrypt.h"
#include "services/ServicesFixture.h"
#include "services/ads/TBAdsManager.h"
#include "services/ads/TBAdsUnit.h"
#include "services/analytics/LWAnalysis.h"
#include "services/sdk/desktop/DesktopAdOverlay.h"
#include "services/sdk/desktop/DesktopAdsWorker.h"
#include "services/sdk/desktop/TBPluginSDKDesktop.h"
#include "services/startup/LWPluginSDKUtil.h"
#include "services/startup/PlatformSystem.h"
#include "widgets/dialog/TBModalPanel.h"

namespace servicestest {
namespace {

using lockwise::LWADSManager;
using TBPluginSDK::Desktop::DesktopAdOverlay;
using TBPluginSDK::Desktop::TBPluginSDKDesktop;

// The tests drive the desktop SDK system behind the real ads manager, with a spy between the two.
// The fixture writes encrypted configuration files. Start() then hands the system to the SDK
// manager, lets the adverts begin and puts the spy in as listener. Advert callbacks arrive on the
// SDK's worker thread while rewards and overlays are handled on the main thread, so the tests run
// frames with short real sleeps until a condition holds. The two tests at the end use the worker
// alone, without an engine.
constexpr const char* kKey = "desktop-test-key";
// Only these ids count as configured; the test for missing placements relies on "other" not being
// among them.
constexpr const char* kAdsCfg = R"({"placements": [
  {"id": "banner", "kind": "banner"}, {"id": "rect", "kind": "banner"},
  {"id": "interstitial", "kind": "interstitial"}, {"id": "rewardedvideo", "kind": "rewarded"}]})";

// Stands between the SDK and the ads manager and notes the thread of each callback.
class ThreadSpy final : public TBPluginSDK::ITBADSListener {
 public:
  explicit ThreadSpy(TBPluginSDK::ITBADSListener* next) : m_next(next) {}
  // The comma operator notes the event before passing it on, so whatever the manager does in
  // response finds it already recorded. note() has released the lock by then, so the manager's
  // code never runs under it.
  void onAdLoaded(const std::string& id) override { note("loaded " + id), m_next->onAdLoaded(id); }
  void onAdFailedToLoad(const std::string& id, const std::string& r) override {
    note("failed " + id), m_next->onAdFailedToLoad(id, r);
  }
  void onAdStarted(const std::string& id) override { note("started " + id), m_next->onAdStarted(id); }
  void onAdOpened(const std::string& id) override { note("opened " + id), m_next->onAdOpened(id); }
  void onAdClosed(const std::string& id) override { note("closed " + id), m_next->onAdClosed(id); }
  // Passed on without a note, as are clicks, so neither shows up in Events() or counts in
  // AllFrom().
  void onAdLeftApplication(const std::string& id) override { m_next->onAdLeftApplication(id); }
  void onAdRewarded(const std::string& id, const std::string& t, float a) override {
    note("rewarded " + id + " " + t), m_next->onAdRewarded(id, t, a);
  }
  void onAdCompleted(const std::string& id) override { note("completed " + id), m_next->onAdCompleted(id); }
  void onAdClicked(const std::string& id) override { m_next->onAdClicked(id); }

  // Returns a copy made under the lock, because the worker may append while the test reads.
  std::vector<std::string> Events() {
    std::lock_guard lock(m_lock);
    return m_events;
  }
  bool AllFrom(std::thread::id thread) {
    std::lock_guard lock(m_lock);
    for (auto t : m_threads)
      if (t != thread) return false;
    // With no callbacks at all the answer is false, so a check cannot pass just because nothing
    // happened.
    return !m_threads.empty();
  }

 private:
  // Both vectors grow under one lock, so the event and the thread at the same index belong
  // together.
  void note(std::string e) {
    std::lock_guard lock(m_lock);
    m_events.push_back(std::move(e));
    m_threads.push_back(std::this_thread::get_id());
  }
  TBPluginSDK::ITBADSListener* m_next;
  std::mutex m_lock;
  std::vector<std::string> m_events;
  std::vector<std::thread::id> m_threads;
};

class DesktopSystemTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Written after the base SetUp, which empties and recreates the root folder, and before
    // Start() brings up the SDK.
    for (auto [name, text] :
         {std::pair{"TBADSCfg", kAdsCfg}, {"TBAnalyticsCfg", "{}"}, {"TBOtherSDKCfg", "{}"}}) {
      // The key must be the one Start() passes to Init.
      Tamber::TBEncrypt::Bytes bytes = Tamber::TBEncrypt::Encrypt(std::string(text), kKey);
      // Built from an iterator range, so zero bytes in the encrypted data do not cut the text
      // short.
      Write(std::string(name) + ".bytes", std::string(bytes.begin(), bytes.end()));
    }
  }
  void TearDown() override {
    TBPluginSDK::TBPluginSDKMgr::Reset();  // joins the worker before the spy goes
    spy.reset();
    ServicesTest::TearDown();
  }

  // A failRate of 0 lets the loads succeed and 1 makes them fail. The raw pointer is taken before
  // ownership moves into Init, so tests must not use it after the SDK manager is reset.
  TBPluginSDKDesktop* Start(float failRate, float videoSeconds = 0.5f) {
    TBPluginSDK::Desktop::DesktopSystemOptions options;
    options.channelName = "oppo";
    // Filled by position, so the order of the fields matters: the fail rate is second and the
    // video length third.
    options.ads = {0.02f, failRate, videoSeconds, 7};
    options.analyticsPath = (root / "analytics.jsonl").string();
    options.makePresenter = [] { return TBPluginSDK::Desktop::CreateOverlayPresenter(); };
    auto system = std::make_unique<TBPluginSDKDesktop>(options);
    TBPluginSDKDesktop* raw = system.get();
    lockwise::LWPluginSDKUtil::Init(kKey, std::move(system));
    // A frame is 1/60 s of game time (Seconds() gets half a second from one at scale 30), so eight
    // frames make about 0.13 s, just past the start.
    Frames(8);  // the adverts start 0.1 s in
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_NE(LWADSManager::Adapter(), nullptr);
    spy = std::make_unique<ThreadSpy>(TBPluginSDK::TBAdsManager::SP());
    TBPluginSDK::TBPluginSDKMgr::SetADSListener(spy.get());
    return raw;
  }
  // Frames with a little real time between them, for the worker thread.
  template <class P>
  bool Until(P done, double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The frame lets the main thread take up what the worker handed over, and the sleep gives the
    // worker real time. The limit is in real seconds, not game time.
    while (!done() && std::chrono::steady_clock::now() < end) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more after the loop, so a condition met by the last frame still counts as
    // success.
    return done();
  }
  // Looked up afresh on each call and null once the overlay is gone, so callers should not keep
  // the pointer across a close.
  DesktopAdOverlay* Overlay() {
    engine::GameObject* go = engine::World::Get().Find("DesktopAdOverlay");
    return go ? go->GetComponent<DesktopAdOverlay>() : nullptr;
  }
  bool Ready(const std::string& id) { return LWADSManager::AdsIsReady(id); }

  std::unique_ptr<ThreadSpy> spy;
};

TEST_F(DesktopSystemTest, RewardedVideoFlowsFromRequestThroughTheOverlayToTheRewardOnTheMainThread) {
  Start(0);
  ASSERT_TRUE(Until([&] { return Ready("rewardedvideo"); })) << "the video never loaded";
  // A list rather than a flag, so that a reward delivered twice would show in the size check after
  // closing.
  std::vector<bool> results;
  std::thread::id handlerThread;
  lockwise::AdsUtils::SP()->ShowRewardedVideo([&](const std::string& tag, const Tamber::TBEventArgs& a) {
    EXPECT_EQ(tag, "RewardedVideoOverADS");
    results.push_back(std::any_cast<bool>(a.at(0)));
    handlerThread = std::this_thread::get_id();
  });
  // No frame runs between the request and this lookup: the overlay has to exist as soon as
  // ShowRewardedVideo returns.
  DesktopAdOverlay* overlay = Overlay();
  ASSERT_NE(overlay, nullptr) << "no overlay on the screen";
  EXPECT_TRUE(overlay->rewarded());
  EXPECT_TRUE(dialogs->shown.empty());
  EXPECT_FALSE(Ready("rewardedvideo"));  // used up

  // Played to the end: the reward arrives while the overlay still shows.
  ASSERT_TRUE(Until([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(handlerThread, std::this_thread::get_id());
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_TRUE(Overlay()->watched());

  Overlay()->ClickClose();
  // The video was seen to be not ready after showing, so being ready again can only come from a
  // new load.
  ASSERT_TRUE(Until([&] { return Ready("rewardedvideo"); })) << "no reload after closing";
  Frames(1);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(results.size(), 1u);
  // The callbacks reach the spy on the worker thread, yet the reward handler ran on the test's
  // thread, so the hand-over takes place behind the spy.
  EXPECT_TRUE(spy->AllFrom(static_cast<TBPluginSDKDesktop*>(TBPluginSDK::TBPluginSDKMgr::System())
                               ->AdsPlugin()
                               ->worker()
                               .threadId()));
  std::vector<std::string> events;
  // Other placements load at the same time and their events may fall anywhere in between, so only
  // this id's events are compared in order.
  for (const std::string& e : spy->Events())
    if (e.find(" rewardedvideo") != std::string::npos) events.push_back(e);
  // The first load may have finished before the spy was put in place.
  if (!events.empty() && events.front() == "loaded rewardedvideo") events.erase(events.begin());
  // The trailing "complete" is the reward type that onAdRewarded received. The reward comes before
  // both completed and closed.
  const std::vector<std::string> expected{
      "started rewardedvideo",   "opened rewardedvideo", "rewarded rewardedvideo complete",
      "completed rewardedvideo", "closed rewardedvideo", "loaded rewardedvideo"};
  EXPECT_EQ(events, expected);
}

TEST_F(DesktopSystemTest, ClosingTheVideoEarlyGrantsNothing) {
  // The video lasts 30 s and the ten frames below cover about 0.17 s, so the close comes long
  // before the end.
  Start(0, 30);
  ASSERT_TRUE(Until([&] { return Ready("rewardedvideo"); }));
  int calls = 0;
  lockwise::AdsUtils::SP()->ShowRewardedVideo([&](auto&, auto&) { ++calls; });
  ASSERT_NE(Overlay(), nullptr);
  Frames(10);
  Overlay()->ClickClose();
  // Waiting for the reload means the close has gone through before the missing reward is checked.
  ASSERT_TRUE(Until([&] { return Ready("rewardedvideo"); }));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(lockwise::AdsUtils::SP()->IsWaiting());  // as when a phone video is closed early
  // Tested as a prefix, since "rewarded" also occurs inside the id, as in "started rewardedvideo".
  for (const std::string& e : spy->Events()) EXPECT_NE(e.rfind("rewarded ", 0), 0u) << e;
}

TEST_F(DesktopSystemTest, FailedLoadsAreRetriedAndThePlayerIsToldNoVideo) {
  TBPluginSDKDesktop* system = Start(1);
  ASSERT_TRUE(Until([&] { return TBPluginSDK::TBAdsManager::SP()->GetUnit("rewardedvideo")->IsFailed(); }));
  // No video is loaded, so the handler must never run; the player gets a dialog instead.
  lockwise::AdsUtils::SP()->ShowRewardedVideo([](auto&, auto&) { ADD_FAILURE(); });
  ASSERT_EQ(dialogs->shown.size(), 1u);
  EXPECT_EQ(dialogs->shown[0].msg, "No RewardedVideo!");
  EXPECT_EQ(Overlay(), nullptr);
  // 45 s later the unit tries again, and fails again.
  const size_t failures = spy->Events().size();
  // 46 s becomes 92 frames of half a second, one second past the retry time.
  Seconds(46);
  ASSERT_TRUE(Until([&] { return spy->Events().size() > failures; }));
  // The last event may belong to any placement, which does not matter here as every load fails.
  EXPECT_EQ(spy->Events().back().rfind("failed ", 0), 0u);
  EXPECT_TRUE(system->AdsPlugin()->IsConfigured("banner"));
}

TEST_F(DesktopSystemTest, BannerGivesWayToTheInterstitialOverlay) {
  TBPluginSDKDesktop* system = Start(0);
  ASSERT_TRUE(Until([&] { return Ready("interstitial"); }));
  LWADSManager::ShowBanner(LWADSManager::BannerAdsID);
  EXPECT_TRUE(system->AdsPlugin()->IsBannerShown("banner"));
  EXPECT_EQ(LWADSManager::ShowInterstitial(), 4);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_FALSE(Overlay()->rewarded());
  // Waited for rather than checked at once, because the banner need not be hidden yet when
  // ShowInterstitial returns.
  ASSERT_TRUE(Until([&] { return !system->AdsPlugin()->IsBannerShown("banner"); }));
  // Overlay() is dereferenced without a null check, which relies on the overlay staying up after
  // its end until ClickClose.
  ASSERT_TRUE(Until([&] { return Overlay()->watched(); }));
  Overlay()->ClickClose();
  // The banner returns without another ShowBanner call; closing the interstitial is enough.
  ASSERT_TRUE(Until([&] { return system->AdsPlugin()->IsBannerShown("banner"); }));
  ASSERT_TRUE(Until([&] { return Ready("interstitial"); }));
}

TEST_F(DesktopSystemTest, PlacementsMissingFromTheConfigurationAreNotPermitted) {
  TBPluginSDKDesktop* system = Start(0);
  auto* ads = system->AdsPlugin();
  // Called on the plugin directly, so the refusal tested is the plugin's own and not the ads
  // manager's.
  ads->Create("other");
  ads->LoadAds("other");
  EXPECT_FALSE(ads->IsPermission("other"));
  // Has to come before the readiness check: while a load was still pending, "not ready" would
  // prove nothing.
  EXPECT_TRUE(ads->worker().WaitIdle(std::chrono::seconds(2)));
  EXPECT_FALSE(ads->AdsIsReady("other"));
  EXPECT_TRUE(ads->IsPermission("rewardedvideo"));
}

TEST_F(DesktopSystemTest, AnalyticsAreAppendedAsJsonLines) {
  Start(0);
  lockwise::LWAnalysis::CustomEvent(lockwise::LWAnalysis::UnlockLevelEvent("s1"));
  // One value of each kind: integer, string, floating point and empty, the last of which must
  // arrive as JSON null.
  lockwise::TBAnalysisParams params{
      {"count", int64_t{3}}, {"name", std::string("x")}, {"ratio", 0.5}, {"none", std::monostate{}}};
  lockwise::LWAnalysis::CustomEvent("custom", &params);
  std::ifstream in(root / "analytics.jsonl");
  std::string first, second, extra;
  // The system is still running here, so each line has to reach the file when its event is sent,
  // not at shutdown.
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  // Exactly two lines: starting the adverts must not write any of its own.
  EXPECT_FALSE(std::getline(in, extra));
  nlohmann::json a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
  EXPECT_EQ(a["event"], "解锁关卡 s1");
  EXPECT_TRUE(a["parameters"].is_null());
  EXPECT_TRUE(a["time"].is_number());
  EXPECT_EQ(b["event"], "custom");
  EXPECT_EQ(b["parameters"]["count"], 3);
  EXPECT_EQ(b["parameters"]["name"], "x");
  EXPECT_EQ(b["parameters"]["ratio"], 0.5);
  EXPECT_TRUE(b["parameters"]["none"].is_null());
}

TEST_F(DesktopSystemTest, ChannelComesFromTheOptionsAndExitQuits) {
  Start(0);
  EXPECT_EQ(TBPluginSDK::TBPluginSDKMgr::ChannelName(), "oppo");
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  TBPluginSDK::TBPluginSDKMgr::ExiteGame();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(DesktopSystemTest, PlatformSystemOnTheDesktopUsesTheServiceSettings) {
  // Leaves the test's temporary root for the real resources. The cache is cleared so that nothing
  // loaded from the old root is reused.
  engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
  engine::Resources::ClearCache();
  std::unique_ptr<TBPluginSDK::TBSystem> system = lockwise::CreatePlatformSystem();
  ASSERT_NE(dynamic_cast<TBPluginSDKDesktop*>(system.get()), nullptr);
  // Differs from the "oppo" that Start() sets, so the name cannot come from this fixture's
  // options.
  EXPECT_EQ(system->ChannelName(), "googleplay");
}

}  // namespace
}  // namespace servicestest

namespace servicestest {
namespace {

TEST(DesktopAdsWorker, RunsTasksByDueTimeOnItsThreadAndStopsForExit) {
  TBPluginSDK::Desktop::DesktopAdsWorker worker;
  std::mutex lock;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  auto note = [&](int n) {
    // n is captured by value because note() has returned by the time the task runs; the lock and
    // the lists are locals of the test and are taken by reference.
    return [&, n] {
      std::lock_guard g(lock);
      order.push_back(n);
      threads.push_back(std::this_thread::get_id());
    };
  };
  // Posted first but due later, so task 1 has to overtake it.
  worker.Post(0.05f, note(2));
  worker.Post(0, note(1));
  worker.Post(0.05f, note(3));  // same due time: posting order
  ASSERT_TRUE(worker.WaitIdle(std::chrono::seconds(5)));
  // Read without the lock, which is fine only because WaitIdle has reported that no task is left.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  for (auto t : threads) EXPECT_EQ(t, worker.threadId());
  EXPECT_NE(worker.threadId(), std::this_thread::get_id());

  // What the exit handler does: nothing pending runs, nothing new is taken.
  worker.Post(10, note(4));
  // Static, so it reaches the worker without being given it.
  TBPluginSDK::Desktop::DesktopAdsWorker::StopAll();
  worker.Post(0, note(5));
  // Task 4 was due in 10 s, so being idle within one second shows it was dropped rather than
  // waited for.
  EXPECT_TRUE(worker.WaitIdle(std::chrono::seconds(1)));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// The worker waits for its next task's due time while the game exits and
// drops that task; the wait must not read the dropped task (a fault seen by
// AddressSanitizer builds only).
TEST(DesktopAdsWorker, StopsWhileWaitingForALaterTask) {
  // Both flags are declared outside the block so that they outlive the worker, whose tasks write
  // to them by reference.
  std::atomic<bool> laterRan = false;
  std::atomic<bool> waiting = false;
  {
    TBPluginSDK::Desktop::DesktopAdsWorker worker;
    // Posted from the worker's own task, so that once `waiting` is seen the
    // worker is about to wait for the later task, not yet to take it.
    worker.Post(0, [&] {
      // Due in an hour, so within the test only the stop can end the wait.
      worker.Post(3600, [&] { laterRan = true; });
      waiting = true;
    });
    while (!waiting) std::this_thread::yield();
    // Gives the worker time to get from setting the flag into its wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto before = std::chrono::steady_clock::now();
    TBPluginSDK::Desktop::DesktopAdsWorker::StopAll();
    // Five seconds is generous for a slow machine yet far below 3600, so it tells a woken worker
    // from one sleeping until the due time.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  }
  // Checked after the worker has been destroyed, so no late run can be missed.
  EXPECT_FALSE(laterRan);
}

}  // namespace
}  // namespace servicestest
