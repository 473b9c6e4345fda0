// The Java test doubles of the plugin SDK and the dialog plugin, driven the
// way the platform services drive the real ones: calls are logged with their
// arguments, listener proxies are called back from Java threads, dialog
// answers arrive as scene messages.
#include <mutex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/log/GccWarnings.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/HeadlessEngine.h"
#include "tests/engine/java/JvmTest.h"

namespace {

using engine::java::JavaClass;
using engine::java::JavaObject;
using engine::java::JavaProxy;
using engine::java::ProxyCall;
using Lines = std::vector<std::string>;

// Drives the SDK double through its static methods. The double keeps its log and settings in the
// VM, which lives as long as the process, so they have to be reset before each test.
class PluginSdkDoubleTest : public testsupport::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sdk = MustFind("com.tamber.tbpluginsdk.TBPluginSDK");
    ASSERT_TRUE(sdk.CallStatic<void>("reset").ok());
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the log
  // cannot be read, the test is marked as failed and an empty list is returned.
  Lines Calls() {
    auto calls = sdk.CallStatic<std::vector<std::string>>("calls");
    EXPECT_TRUE(calls.ok()) << calls.message();
    return calls.ok() ? *calls : Lines{};
  }
  JavaClass sdk;
};

TEST_F(PluginSdkDoubleTest, LogsTheSdkCallsWithTheirArguments) {
  auto plugin = JavaProxy::Create("com.tamber.tbpluginsdk.TBPluginListener");
  auto ads = JavaProxy::Create("com.tamber.tbpluginsdk.TBADSListener");
  // Both messages are printed, because the combined condition does not tell which proxy could not
  // be made.
  ASSERT_TRUE(plugin.ok() && ads.ok()) << plugin.message() << ads.message();

  ASSERT_TRUE(sdk.CallStatic<void>("InitTBPluginListener", *plugin).ok());
  // The f suffix matters: the argument type picks the descriptor, and 1.5 without it would be
  // passed as a Java double.
  auto wrapper = sdk.CallStatic<JavaObject>("InitAds", std::string("ads-cfg"), 1.5f, *ads);
  ASSERT_TRUE(wrapper.ok()) << wrapper.message();
  // InitAds is asked for a plain JavaObject, so the class is read from the returned object itself.
  EXPECT_EQ(wrapper->ClassName(), "com.tamber.tbpluginsdk.TBADSWrapper");
  auto other = sdk.CallStatic<JavaObject>("InitOtherSDK", std::string("other-cfg"));
  ASSERT_TRUE(other.ok() && !other->IsNull());
  // Calls that only set up the double, such as setChannelName, setAdsReady and setPermission, do
  // not appear in the expected log below. GetChannelName does.
  ASSERT_TRUE(sdk.CallStatic<void>("setChannelName", std::string("huawei")).ok());
  EXPECT_EQ(*sdk.CallStatic<std::string>("GetChannelName"), "huawei");
  ASSERT_TRUE(sdk.CallStatic<void>("ExiteGame").ok());

  ASSERT_TRUE(sdk.CallStatic<void>("setAdsReady", std::string("banner"), true).ok());
  ASSERT_TRUE(sdk.CallStatic<void>("setPermission", std::string("rect"), false).ok());
  ASSERT_TRUE(wrapper->Call<void>("Create", std::string("banner")).ok());
  ASSERT_TRUE(wrapper->Call<void>("LoadAds", std::string("banner")).ok());
  // The two queries have opposite defaults. rect was never made ready and answers false, while
  // banner was never given a permission and answers true.
  EXPECT_TRUE(*wrapper->Call<bool>("AdsIsReady", std::string("banner")));
  EXPECT_FALSE(*wrapper->Call<bool>("AdsIsReady", std::string("rect")));
  EXPECT_FALSE(*wrapper->Call<bool>("IsPermission", std::string("rect")));
  EXPECT_TRUE(*wrapper->Call<bool>("IsPermission", std::string("banner")));
  ASSERT_TRUE(wrapper->Call<void>("ForceUpdatePosition", std::string("banner"), 100, 1719).ok());
  ASSERT_TRUE(wrapper->Call<void>("ShowAds", std::string("banner")).ok());
  ASSERT_TRUE(wrapper->Call<void>("HideAds", std::string("banner")).ok());
  // Methods are looked up by name at run time, so the spelling has to be exactly the one the Java
  // class uses.
  ASSERT_TRUE(wrapper->Call<void>("Destory", std::string("banner")).ok());

  // The whole log is compared, so order counts as well as content. Queries are logged like other
  // calls, and a proxy is shown by the name of its interface.
  EXPECT_EQ(Calls(), (Lines{
                         "TBPluginSDK.InitTBPluginListener(proxy:com.tamber.tbpluginsdk.TBPluginListener)",
                         "TBPluginSDK.InitAds(\"ads-cfg\", 1.5f, proxy:com.tamber.tbpluginsdk.TBADSListener)",
                         "TBPluginSDK.InitOtherSDK(\"other-cfg\")",
                         "TBPluginSDK.GetChannelName()",
                         "TBPluginSDK.ExiteGame()",
                         "TBADSWrapper.Create(\"banner\")",
                         "TBADSWrapper.LoadAds(\"banner\")",
                         "TBADSWrapper.AdsIsReady(\"banner\")",
                         "TBADSWrapper.AdsIsReady(\"rect\")",
                         "TBADSWrapper.IsPermission(\"rect\")",
                         "TBADSWrapper.IsPermission(\"banner\")",
                         "TBADSWrapper.ForceUpdatePosition(\"banner\", 100, 1719)",
                         "TBADSWrapper.ShowAds(\"banner\")",
                         "TBADSWrapper.HideAds(\"banner\")",
                         "TBADSWrapper.Destory(\"banner\")",
                     }));
}

TEST_F(PluginSdkDoubleTest, MissingWrappersComeBackNull) {
  // After this call InitAds and InitAnalysis both hand back null.
  ASSERT_TRUE(sdk.CallStatic<void>("setWrappersMissing", true, true).ok());
  auto ads = JavaProxy::Create("com.tamber.tbpluginsdk.TBADSListener");
  ASSERT_TRUE(ads.ok());
  auto wrapper = sdk.CallStatic<JavaObject>("InitAds", std::string(""), 1.0f, *ads);
  // A null result is not a failed call: ok() is true and the object inside is null. Callers have
  // to check both before they use the wrapper.
  ASSERT_TRUE(wrapper.ok()) << wrapper.message();
  EXPECT_TRUE(wrapper->IsNull());
  auto analytics = sdk.CallStatic<JavaObject>("InitAnalysis", std::string(""));
  ASSERT_TRUE(analytics.ok());
  EXPECT_TRUE(analytics->IsNull());
}

TEST_F(PluginSdkDoubleTest, CallbacksArriveFromAJavaThread) {
  auto ads = JavaProxy::Create("com.tamber.tbpluginsdk.TBADSListener");
  auto plugin = JavaProxy::Create("com.tamber.tbpluginsdk.TBPluginListener");
  ASSERT_TRUE(ads.ok() && plugin.ok());
  std::mutex mutex;
  Lines seen;
  bool onMainThread = false;
  // One handler serves all callbacks. It builds a line from the method name and the arguments, so
  // the lines show which callback ran and what it was given. It runs on Java's threads, hence the
  // lock.
  const auto note = [&](const ProxyCall& c) {
    std::lock_guard lock(mutex);
    std::string line = c.method();
    // GCC 12 false positive on inlined "..." + std::string, PR 105329.
    ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
    for (std::size_t i = 0; i < c.size(); ++i)
      line += " " + (std::holds_alternative<double>(c.arg(i)) ? std::to_string(c.Float(i)) : c.String(i));
    ENGINE_GCC_IGNORE_END
    seen.push_back(line);
    // Once true, the flag stays true, so a single callback on the main thread is enough to fail
    // the test.
    onMainThread = onMainThread || engine::java::IsBridgeMainThread();
  };
  // All nine callbacks get the handler although four are fired below. A callback arriving under a
  // wrong name would then show up in seen.
  for (const char* m : {"onAdLoaded", "onAdFailedToLoad", "onAdStarted", "onAdOpened", "onAdClosed",
                        "onAdLeftApplication", "onAdRewarded", "onAdCompleted", "onAdClicked"})
    ads->On(m, note);
  plugin->On("onCallFunc", note);
  // fireAdsCallback and fireCallFunc take no listener, so the proxies have to be handed over
  // before the first of them is called.
  ASSERT_TRUE(sdk.CallStatic<void>("InitTBPluginListener", *plugin).ok());
  ASSERT_TRUE(sdk.CallStatic<JavaObject>("InitAds", std::string("cfg"), 1.0f, *ads).ok());

  // Fires one callback and checks the name of the Java thread it ran on, which the double returns.
  const auto fire = [&](const char* method, const char* text, float amount) {
    auto thread = sdk.CallStatic<std::string>("fireAdsCallback", std::string(method),
                                              std::string("rewardedvideo"), std::string(text), amount);
    EXPECT_TRUE(thread.ok()) << thread.message();
    if (thread.ok()) {
      EXPECT_EQ(*thread, "tbsdk-ads-callback");
    }
  };
  fire("onAdLoaded", "", 0);
  fire("onAdFailedToLoad", "no fill", 0);
  // The double passes on only what the callback takes. onAdRewarded gets placement, text and
  // amount, noted as "rewardedvideo complete 2.500000", while onAdLoaded gets the placement alone.
  fire("onAdRewarded", "complete", 2.5f);
  fire("onAdClosed", "", 0);
  EXPECT_EQ(*sdk.CallStatic<std::string>("fireCallFunc", std::string("anyTag")), "tbsdk-plugin-callback");

  EXPECT_EQ(seen, (Lines{"onAdLoaded rewardedvideo", "onAdFailedToLoad rewardedvideo no fill",
                         "onAdRewarded rewardedvideo complete 2.500000", "onAdClosed rewardedvideo",
                         "onCallFunc anyTag"}));
  EXPECT_FALSE(onMainThread);

  // An unknown callback name must come back as a failed call with a message, not be silently
  // ignored.
  auto unknown = sdk.CallStatic<std::string>("fireAdsCallback", std::string("onAdNope"), std::string("x"),
                                             std::string(""), 0.0f);
  EXPECT_FALSE(unknown.ok());
  EXPECT_NE(unknown.message().find("no advert callback onAdNope"), std::string::npos) << unknown.message();
}

// Stands in for the scene object that receives dialog answers. The ids arrive as text, and each is
// stored behind the name of the method that got it, so one list shows both the choice and the
// order.
class DialogInbox : public engine::Component {
 public:
  void OnSubmit(std::string id) { received.push_back("OnSubmit " + id); }
  void OnCancel(std::string id) { received.push_back("OnCancel " + id); }
  std::vector<std::string> received;
};

class DialogDoubleTest : public testsupport::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // SetUp runs before every test, but the component type is registered for the whole process.
    // The static flag limits that to the first run.
    static bool registered = false;
    if (!registered) {
      registered = true;
      engine::RegisterComponent<DialogInbox>("DialogInboxForTests")
          .Method("OnSubmit", &DialogInbox::OnSubmit)
          .Method("OnCancel", &DialogInbox::OnCancel);
    }
    // Messages still queued from an earlier test would otherwise be delivered in this test's first
    // frame.
    engine::java::SceneMessages::Clear();
    dialogs = MustFind("com.corvane.tbnative.dialog.TBDialogManager");
    ASSERT_TRUE(dialogs.CallStatic<void>("reset").ok());
    engine = testsupport::MakeHeadlessEngine();
  }
  JavaClass dialogs;
  // The member has the same name as the namespace. engine::Engine still works here, because a name
  // in front of :: is looked up among namespaces and types, not variables.
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(DialogDoubleTest, ShowCallsReturnIdsAndAnswersReachTheNamedObject) {
  // Messages find their target by object name, so the object has to be called TBDialogManager for
  // the answers to reach it.
  auto* inbox = engine::GameObject::Create("TBDialogManager")->AddComponent<DialogInbox>();
  // Ids count up from 1 after the reset, across the three ways of showing a dialog: 1, 2, 3.
  EXPECT_EQ(*dialogs.CallStatic<int>("TBShowDialog", std::string("T"), std::string("M")), 1);
  EXPECT_EQ(*dialogs.CallStatic<int>("TBShowDialogOK", std::string("T"), std::string("M"), std::string("OK"),
                                     std::string("Close")),
            2);
  EXPECT_EQ(
      *dialogs.CallStatic<int>("TBShowDialogClose", std::string("T"), std::string("M"), std::string("Close")),
      3);
  ASSERT_TRUE(dialogs.CallStatic<void>("TBDissmissDialog", 2).ok());
  EXPECT_EQ(*dialogs.CallStatic<std::vector<std::string>>("calls"),
            (Lines{"TBShowDialog(\"T\", \"M\")", "TBShowDialogOK(\"T\", \"M\", \"OK\", \"Close\")",
                   "TBShowDialogClose(\"T\", \"M\", \"Close\")", "TBDissmissDialog(2)"}));

  // The flag picks the message: true sends OnSubmit and false sends OnCancel, with the dialog's id
  // as text. The returned string names the Java thread that sent it.
  EXPECT_EQ(*dialogs.CallStatic<std::string>("answer", 1, true), "tbdialog-answer");
  ASSERT_TRUE(dialogs.CallStatic<std::string>("answer", 3, false).ok());
  // send takes the method and the text directly. "x7" is no number, which shows that the id passes
  // through as plain text.
  ASSERT_TRUE(dialogs.CallStatic<std::string>("send", std::string("OnSubmit"), std::string("x7")).ok());
  // The answers are queued by now, but the component may only be called from a frame. The next
  // line runs one, and all three arrive in the order they were sent.
  EXPECT_TRUE(inbox->received.empty());
  testsupport::RunFrames(*engine, 1);
  EXPECT_EQ(inbox->received, (Lines{"OnSubmit 1", "OnCancel 3", "OnSubmit x7"}));
}

}  // namespace
