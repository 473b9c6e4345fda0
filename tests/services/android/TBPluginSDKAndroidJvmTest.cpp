// The Android SDK system against the Java test double of
// "com.tamber.tbpluginsdk.TBPluginSDK" in a real JVM: every Java call's name
// and arguments, the wrappers' answers, the analytics map, and callbacks
// from Java threads. Skipped (not passed) without a JDK.

#include <gtest/gtest.h>

#include <any>
#include <mutex>
#include <thread>

#include "framework/save/TBEncrypt.h"
#include "services/ServicesFixture.h"
#include "services/ads/TBAdsManager.h"
#include "services/ads/TBAdsUnit.h"
#include "services/ads/TBBannerUnit.h"
#include "services/ads/TBRewardedvideoUnit.h"
#include "services/sdk/TBADSPlugin.h"
#include "services/sdk/TBAnalysisPlugin.h"
#include "services/sdk/TBPluginListener.h"
#include "services/sdk/android/TBOtherSDKPluginAndroid.h"
#include "services/sdk/android/TBPluginSDKAndroid.h"
#include "services/startup/LWPluginSDKUtil.h"
#include "tests/engine/java/JvmTest.h"

namespace servicestest {
namespace {

using engine::java::JavaClass;
using TBPluginSDK::TBPluginSDKMgr;
using TBPluginSDK::Android::TBPluginSDKAndroid;
using Lines = std::vector<std::string>;

// Turns each callback into one text line, the name followed by the id and other arguments, and
// notes which thread it came on. The callbacks arrive on Java threads while the test owns the
// object, so the test must detach it from the SDK before it goes out of scope.
class RecordingListener final : public TBPluginSDK::ITBADSListener {
 public:
  void onAdLoaded(const std::string& id) override { add("onAdLoaded " + id); }
  void onAdFailedToLoad(const std::string& id, const std::string& r) override {
    add("onAdFailedToLoad " + id + " " + r);
  }
  void onAdStarted(const std::string& id) override { add("onAdStarted " + id); }
  void onAdOpened(const std::string& id) override { add("onAdOpened " + id); }
  void onAdClosed(const std::string& id) override { add("onAdClosed " + id); }
  void onAdLeftApplication(const std::string& id) override { add("onAdLeftApplication " + id); }
  void onAdRewarded(const std::string& id, const std::string& t, float a) override {
    // std::to_string prints a float with six decimals, so an amount of 2.5 is expected as
    // "2.500000".
    add("onAdRewarded " + id + " " + t + " " + std::to_string(a));
  }
  void onAdCompleted(const std::string& id) override { add("onAdCompleted " + id); }
  void onAdClicked(const std::string& id) override { add("onAdClicked " + id); }

  std::mutex lock;
  Lines calls;
  std::vector<std::thread::id> threads;

 private:
  // Both lists grow under the one lock, so entry i of `threads` belongs to entry i of `calls`. The
  // tests read the lists without the lock, which holds only once no more callbacks can come.
  void add(std::string s) {
    std::lock_guard g(lock);
    calls.push_back(std::move(s));
    threads.push_back(std::this_thread::get_id());
  }
};

class AndroidSdkTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the JVM would be started on a half-built fixture.
    if (HasFatalFailure()) return;
    if (!*testsupport::kJavaTestClassPath)
      GTEST_SKIP() << "no JDK at build time: the Java test classes were not built";
    // SetUp runs for each test, but a process can hold only one JVM. When several tests share a
    // process this call meets a JVM that is already running and must still answer ok.
    const engine::Status started = engine::java::StartEmbeddedJvm(
        testsupport::kJavaTestClassPath, {"-Xms16m", "-Xmx256m", "-XX:TieredStopAtLevel=1"});
    if (engine::java::IsNoJavaRuntime(started)) GTEST_SKIP() << started.message();
    ASSERT_TRUE(started.ok()) << started.message();
    auto cls = JavaClass::Find("com.tamber.tbpluginsdk.TBPluginSDK");
    ASSERT_TRUE(cls.ok()) << cls.message();
    javaSdk = std::move(*cls);
    // Static state on the Java side outlives a test for as long as the JVM runs. The reset empties
    // the call log and the prepared answers, on which the exact comparisons below depend.
    ASSERT_TRUE(javaSdk.CallStatic<void>("reset").ok());
  }

  // Hands the system over to TBPluginSDKMgr and returns a borrowed pointer, good until the manager
  // drops or replaces the system. On return Java has logged exactly one call,
  // InitTBPluginListener, which is why several tests compare from CallsSince(1).
  TBPluginSDKAndroid* Install() {
    auto system = std::make_unique<TBPluginSDKAndroid>();
    TBPluginSDKAndroid* raw = system.get();
    EXPECT_TRUE(raw->HasJavaClass());
    TBPluginSDKMgr::Init(std::move(system));
    return raw;
  }
  // Fetches the whole Java log since the last reset. If the Java call fails, the test is marked
  // failed and an empty list comes back, so callers can go on without a check of their own.
  Lines Calls() {
    auto calls = javaSdk.CallStatic<std::vector<std::string>>("calls");
    EXPECT_TRUE(calls.ok()) << calls.message();
    return calls.ok() ? *calls : Lines{};
  }
  Lines CallsSince(size_t n) {
    Lines all = Calls();
    // The start is capped at the log's size: with n = 3 and two lines it becomes 2, giving an
    // empty list instead of an iterator past the end.
    return Lines(all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end());
  }
  // Makes the Java double raise one advert callback from a thread of its own. The tests count on
  // the callback having finished when this returns. A failed ASSERT here ends only this helper,
  // not the test that called it.
  void Fire(const std::string& method, const std::string& id, const std::string& text = "",
            float amount = 0) {
    auto thread = javaSdk.CallStatic<std::string>("fireAdsCallback", method, id, text, amount);
    ASSERT_TRUE(thread.ok()) << thread.message();
  }

  JavaClass javaSdk;
};

TEST_F(AndroidSdkTest, InitHandsTheGenericListenerProxyToJava) {
  Install();
  EXPECT_EQ(Calls(),
            Lines{"TBPluginSDK.InitTBPluginListener(proxy:com.tamber.tbpluginsdk.TBPluginListener)"});
}

TEST_F(AndroidSdkTest, AdvertCallsReachTheWrapperWithTheirArguments) {
  Install();
  TBPluginSDKMgr::InitADS("ads-cfg", 0.5f);
  TBPluginSDK::TBADSPlugin* ads = TBPluginSDKMgr::TBADSPlugin();
  ASSERT_NE(ads, nullptr);
  // Each question gets one placement answering true and one answering false, so a wrapper that
  // returned a constant would be caught. The other two answers, "rect" not ready and "banner"
  // permitted, are the double's defaults.
  ASSERT_TRUE(javaSdk.CallStatic<void>("setAdsReady", std::string("banner"), true).ok());
  ASSERT_TRUE(javaSdk.CallStatic<void>("setPermission", std::string("rect"), false).ok());
  ads->Create("banner");
  ads->LoadAds("banner");
  ads->ShowAds("banner");
  ads->HideAds("banner");
  EXPECT_TRUE(ads->AdsIsReady("banner"));
  EXPECT_FALSE(ads->AdsIsReady("rect"));
  EXPECT_TRUE(ads->IsPermission("banner"));
  EXPECT_FALSE(ads->IsPermission("rect"));
  ads->ForceUpdatePosition("banner", 100, 1719);
  ads->Destory("banner");
  // The questions are logged like the commands, so the list also proves that each one made exactly
  // one Java call, in the order asked.
  EXPECT_EQ(
      CallsSince(1),
      (Lines{"TBPluginSDK.InitAds(\"ads-cfg\", 0.5f, proxy:com.tamber.tbpluginsdk.TBADSListener)",
             "TBADSWrapper.Create(\"banner\")", "TBADSWrapper.LoadAds(\"banner\")",
             "TBADSWrapper.ShowAds(\"banner\")", "TBADSWrapper.HideAds(\"banner\")",
             "TBADSWrapper.AdsIsReady(\"banner\")", "TBADSWrapper.AdsIsReady(\"rect\")",
             "TBADSWrapper.IsPermission(\"banner\")", "TBADSWrapper.IsPermission(\"rect\")",
             "TBADSWrapper.ForceUpdatePosition(\"banner\", 100, 1719)", "TBADSWrapper.Destory(\"banner\")"}));
}

TEST_F(AndroidSdkTest, WithoutWrappersNothingReachesJavaAndQuestionsAnswerFalse) {
  Install();
  // Before InitADS there is no plugin: a position update does nothing.
  EXPECT_EQ(TBPluginSDKMgr::TBADSPlugin(), nullptr);
  // This goes through the ads manager instead of the plugin, because it is the manager that has to
  // cope with there being no plugin yet.
  TBPluginSDK::TBAdsManager::SP()->ForceUpdatePosition("banner", 1, 2);
  // Set ahead of the two Init calls so that both plugins come into being without a Java wrapper
  // behind them.
  ASSERT_TRUE(javaSdk.CallStatic<void>("setWrappersMissing", true, true).ok());
  TBPluginSDKMgr::InitADS("a", 1);
  TBPluginSDKMgr::InitAnalysis("b");
  const size_t n = Calls().size();
  auto* ads = TBPluginSDKMgr::TBADSPlugin();
  // The plugin object exists even when its wrapper does not, so callers test for the plugin alone
  // and the missing wrapper is dealt with inside it.
  ASSERT_NE(ads, nullptr);
  ads->Create("banner");
  ads->ForceUpdatePosition("banner", 1, 2);
  EXPECT_FALSE(ads->AdsIsReady("banner"));
  // The double permits placements by default, so this false comes from the C++ side and not from
  // Java.
  EXPECT_FALSE(ads->IsPermission("banner"));
  TBPluginSDK::TBAnalysisParams params{{"k", std::string("v")}};
  TBPluginSDKMgr::TBAnalysisPlugin()->CustomEvent("e", &params);
  EXPECT_EQ(CallsSince(n), Lines{});
  // Only the calls on TBPluginSDK itself are in the log: the Init calls still reach Java when the
  // wrappers are missing.
  EXPECT_EQ(Calls(), (Lines{"TBPluginSDK.InitTBPluginListener(proxy:com.tamber.tbpluginsdk.TBPluginListener)",
                            "TBPluginSDK.InitAds(\"a\", 1.0f, proxy:com.tamber.tbpluginsdk.TBADSListener)",
                            "TBPluginSDK.InitAnalysis(\"b\")"}));
}

TEST_F(AndroidSdkTest, AnalyticsMapsCarryStringsAsStringsNumbersAsDoublesAndEmptyAsNull) {
  Install();
  TBPluginSDKMgr::InitAnalysis("analytics-cfg");
  auto* analysis = TBPluginSDKMgr::TBAnalysisPlugin();
  ASSERT_NE(analysis, nullptr);
  const size_t n = Calls().size();
  TBPluginSDK::TBAnalysisParams empty;
  // The integer leaves as a Java Double, 3 becoming 3.0. Beyond 2^53 a double cannot hold every
  // integer, so very large counts may arrive rounded.
  TBPluginSDK::TBAnalysisParams one{{"n", int64_t{3}}};
  // An entry without a value keeps its key and arrives as null. The log lists the keys in sorted
  // order, f, none, s, not in the order written here.
  TBPluginSDK::TBAnalysisParams mixed{{"s", std::string("x")}, {"f", 0.5}, {"none", std::monostate{}}};
  analysis->CustomEvent("解锁关卡 s1", nullptr);
  // An empty map is sent as null, so Java cannot tell it from the call above that passes no map.
  analysis->CustomEvent("e", &empty);
  analysis->CustomEvent("e", &one);
  analysis->CustomEvent("e", &mixed);
  EXPECT_EQ(CallsSince(n),
            (Lines{"TBAnalysisWrapper.CustomEvent(\"解锁关卡 s1\", null)",
                   "TBAnalysisWrapper.CustomEvent(\"e\", null)",
                   "TBAnalysisWrapper.CustomEvent(\"e\", {n=Double:3.0})",
                   "TBAnalysisWrapper.CustomEvent(\"e\", {f=Double:0.5, none=null, s=String:x})"}));
}

TEST_F(AndroidSdkTest, OtherSdkExitAndChannelName) {
  TBPluginSDKAndroid* system = Install();
  TBPluginSDKMgr::InitOtherSDK("other-cfg");
  ASSERT_NE(system->OtherSDKPlugin(), nullptr);
  EXPECT_FALSE(system->OtherSDKPlugin()->wrapper().IsNull());
  TBPluginSDKMgr::ExiteGame();
  // Stands between calls whose log is compared in full, so a Java call made here would appear as
  // an extra line.
  TBPluginSDKMgr::SetAppPauseOnBackground(true);  // not a Java call on Android
  EXPECT_EQ(TBPluginSDKMgr::ChannelName(), "googleplay");
  ASSERT_TRUE(javaSdk.CallStatic<void>("setChannelName", std::string("review")).ok());
  // The name is asked of Java each time and not remembered: the new value is seen at once, and
  // GetChannelName is in the log twice.
  EXPECT_EQ(TBPluginSDKMgr::ChannelName(), "review");
  EXPECT_EQ(CallsSince(1), (Lines{"TBPluginSDK.InitOtherSDK(\"other-cfg\")", "TBPluginSDK.ExiteGame()",
                                  "TBPluginSDK.GetChannelName()", "TBPluginSDK.GetChannelName()"}));
}

TEST_F(AndroidSdkTest, CallbacksFromAJavaThreadReachTheListenerSetAfterInitAds) {
  Install();
  TBPluginSDKMgr::InitADS("cfg", 1);
  RecordingListener listener;
  // Java received its proxy during InitADS, before this listener was known. The proxy therefore
  // has to look up the current listener when a callback arrives, not hold on to the one present at
  // InitADS.
  TBPluginSDKMgr::SetADSListener(&listener);
  Fire("onAdLoaded", "banner");
  Fire("onAdFailedToLoad", "rect", "no fill");
  Fire("onAdStarted", "rewardedvideo");
  Fire("onAdOpened", "interstitial");
  Fire("onAdClosed", "interstitial");
  Fire("onAdLeftApplication", "banner");
  Fire("onAdRewarded", "rewardedvideo", "complete", 2.5f);
  Fire("onAdCompleted", "rewardedvideo");
  Fire("onAdClicked", "banner");
  // Detached before the lists are read without the lock and before the listener, a local, is
  // destroyed.
  TBPluginSDKMgr::SetADSListener(nullptr);
  EXPECT_EQ(listener.calls,
            (Lines{"onAdLoaded banner", "onAdFailedToLoad rect no fill", "onAdStarted rewardedvideo",
                   "onAdOpened interstitial", "onAdClosed interstitial", "onAdLeftApplication banner",
                   "onAdRewarded rewardedvideo complete 2.500000", "onAdCompleted rewardedvideo",
                   "onAdClicked banner"}));
  // The loop cannot pass by being empty: `threads` grows together with `calls`, whose nine entries
  // were just compared.
  for (std::thread::id t : listener.threads) EXPECT_NE(t, std::this_thread::get_id());
}

TEST_F(AndroidSdkTest, RewardFromAJavaThreadIsRaisedOnTheMainThreadNextFrame) {
  Install();
  std::vector<std::unique_ptr<TBPluginSDK::TBAdsUnit>> units;
  units.push_back(std::make_unique<TBPluginSDK::TBBannerUnit>("banner"));
  units.push_back(std::make_unique<TBPluginSDK::TBRewardedvideoUnit>("rewardedvideo"));
  // Init also makes the manager the SDK's listener, so the callbacks fired below reach the units
  // with no SetADSListener call in this test.
  TBPluginSDK::TBAdsManager::SP()->Init(std::move(units), "cfg", 1);
  std::vector<bool> rewards;
  std::thread::id rewardThread;
  Tamber::TBEventManager::SP()->AddEvent(
      "RewardedVideoOverADS",
      [&](const std::string&, const Tamber::TBEventArgs& a) {
        rewards.push_back(std::any_cast<bool>(a.at(0)));
        rewardThread = std::this_thread::get_id();
      },
      this);
  Fire("onAdRewarded", "rewardedvideo", "complete", 1);
  Fire("onAdFailedToLoad", "banner", "no fill");
  // The callbacks have already come in on Java threads, but the manager holds them back until a
  // frame runs. Raising them at once would run game handlers, and change unit state, off the main
  // thread.
  EXPECT_TRUE(rewards.empty());
  EXPECT_FALSE(TBPluginSDK::TBAdsManager::SP()->GetUnit("banner")->IsFailed());
  // One frame is enough to deliver both held callbacks, the reward and the failed load, on the
  // thread that runs the frame.
  Frames(1);
  EXPECT_EQ(rewards, std::vector<bool>{true});
  EXPECT_EQ(rewardThread, std::this_thread::get_id());
  EXPECT_TRUE(TBPluginSDK::TBAdsManager::SP()->GetUnit("banner")->IsFailed());
  // The handler captures locals of this test by reference, so it must be gone before they are.
  Tamber::TBEventManager::SP()->RemoveAllEvent(this);
}

TEST_F(AndroidSdkTest, CallFuncFromJavaIsIgnoredWithoutAHandler) {
  Install();
  auto listener = TBPluginSDKMgr::TBPluginListener();
  auto thread = javaSdk.CallStatic<std::string>("fireCallFunc", std::string("anything"));
  ASSERT_TRUE(thread.ok()) << thread.message();
  // A tag nobody handles is no error for Java, and asking for it leaves no handler entry behind.
  EXPECT_EQ(listener->handlerCount(), 0u);
  // Atomic because the handler runs on the thread that Java calls from.
  std::atomic<int> calls{0};
  listener->AddHandler("tag", [&] { ++calls; });
  ASSERT_TRUE(javaSdk.CallStatic<std::string>("fireCallFunc", std::string("tag")).ok());
  ASSERT_TRUE(javaSdk.CallStatic<std::string>("fireCallFunc", std::string("other")).ok());
  // Handlers are matched by tag: "tag" counted once and "other" not at all.
  EXPECT_EQ(calls.load(), 1);
}

TEST_F(AndroidSdkTest, StartUpDrivesTheJavaSdkInOrder) {
  // Three one-letter configurations, encrypted with the key that is later given to Init. Seeing
  // "o", "a" and "d" in the Java log proves that each file was found, decrypted and handed to the
  // right call.
  for (auto [name, text] : {std::pair{"TBOtherSDKCfg", "o"}, {"TBAnalyticsCfg", "a"}, {"TBADSCfg", "d"}}) {
    Tamber::TBEncrypt::Bytes bytes = Tamber::TBEncrypt::Encrypt(std::string(text), std::string("k"));
    Write(std::string(name) + ".bytes", std::string(bytes.begin(), bytes.end()));
  }
  lockwise::LWPluginSDKUtil::Init("k", std::make_unique<TBPluginSDKAndroid>());
  // Right after Init the adverts are still missing from the log; they start only after some frames
  // have run.
  EXPECT_EQ(Calls(), (Lines{"TBPluginSDK.InitTBPluginListener(proxy:com.tamber.tbpluginsdk.TBPluginListener)",
                            "TBPluginSDK.InitOtherSDK(\"o\")", "TBPluginSDK.InitAnalysis(\"a\")"}));
  Frames(7);
  Lines later = CallsSince(3);
  ASSERT_FALSE(later.empty());
  // rfind with position 0 matches only at the start of the line. The arguments after the
  // configuration text are left open.
  EXPECT_EQ(later[0].rfind("TBPluginSDK.InitAds(\"d\", ", 0), 0u) << later[0];
  // Each unit is created and then loaded before the next one is touched.
  EXPECT_EQ(Lines(later.begin() + 1, later.end()),
            (Lines{"TBADSWrapper.Create(\"banner\")", "TBADSWrapper.LoadAds(\"banner\")",
                   "TBADSWrapper.Create(\"rect\")", "TBADSWrapper.LoadAds(\"rect\")",
                   "TBADSWrapper.Create(\"interstitial\")", "TBADSWrapper.LoadAds(\"interstitial\")",
                   "TBADSWrapper.Create(\"rewardedvideo\")", "TBADSWrapper.LoadAds(\"rewardedvideo\")"}));
}

}  // namespace
}  // namespace servicestest
