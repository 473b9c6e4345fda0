// The SDK manager's forwarding and listeners, and the banner position helper.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "services/FakeSdk.h"
#include "services/sdk/TBPluginListener.h"
#include "services/sdk/TBPluginSDKMgr.h"
#include "services/sdk/TBPluginSDKUtils.h"
#include "support/EngineTest.h"

namespace servicestest {
namespace {

using TBPluginSDK::TBPluginSDKMgr;

using PluginSDKMgrTest = testsupport::EngineTest;

// Checks the static SDK manager, the tag listener it creates, the banner position helper and the
// trimming of Java error texts. Init requires a system, gives it a fresh listener, and from then
// on the manager's operations are passed to that system; before Init they do nothing or answer
// empty. EngineTest resets the process state around each test, so the order of tests does not
// matter. The fake system logs the operations it receives, and the tests compare that log line by
// line.
TEST_F(PluginSDKMgrTest, InitWithoutSystemFailsWithItsMessage) {
  try {
    TBPluginSDKMgr::Init(nullptr);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "System is Null");
  }
  EXPECT_EQ(TBPluginSDKMgr::System(), nullptr);
}

TEST_F(PluginSDKMgrTest, InitMakesAnEmptyListenerAndHandsItToTheSystem) {
  FakeSystem* sdk = InstallFakeSystem();
  ASSERT_NE(TBPluginSDKMgr::TBPluginListener(), nullptr);
  EXPECT_EQ(TBPluginSDKMgr::TBPluginListener()->handlerCount(), 0u);
  // The exact comparison also shows that Init starts no service: handing over the listener is all
  // the system sees.
  EXPECT_EQ(sdk->log.Lines(), std::vector<std::string>{"InitTBPluginListener"});
  auto first = TBPluginSDKMgr::TBPluginListener();
  InstallFakeSystem();
  EXPECT_NE(TBPluginSDKMgr::TBPluginListener(), first);  // a new run gets a new one
}

TEST_F(PluginSDKMgrTest, OperationsForwardToTheSystem) {
  FakeSystem* sdk = InstallFakeSystem();
  // Removes the listener line that Init logged, so the comparison below holds just the forwarded
  // operations.
  sdk->log.Clear();
  sdk->channel = "taptap";
  TBPluginSDKMgr::InitOtherSDK("o");
  TBPluginSDKMgr::InitAnalysis("a");
  // The log prints the float with six decimals, and 0.25 is exact in binary, so the expected text
  // "0.250000" does not depend on rounding.
  TBPluginSDKMgr::InitADS("d", 0.25f);
  TBPluginSDKMgr::SetAppPauseOnBackground(true);
  TBPluginSDKMgr::ExiteGame();
  EXPECT_EQ(TBPluginSDKMgr::ChannelName(), "taptap");
  EXPECT_EQ(TBPluginSDKMgr::TBADSPlugin(), sdk->ads.get());
  EXPECT_EQ(TBPluginSDKMgr::TBAnalysisPlugin(), sdk->analysis.get());
  EXPECT_EQ(sdk->log.Lines(),
            (std::vector<std::string>{"InitOtherSDK o", "InitAnalysis a", "InitADS d 0.250000",
                                      "SetAppPauseOnBackground true", "ExiteGame"}));
}

// Calls made too early must not crash: operations without a result are dropped, and getters give
// an empty string or null.
TEST_F(PluginSDKMgrTest, BeforeInitEverythingIsEmpty) {
  TBPluginSDKMgr::InitADS("d", 1);
  TBPluginSDKMgr::ExiteGame();
  EXPECT_EQ(TBPluginSDKMgr::ChannelName(), "");
  EXPECT_EQ(TBPluginSDKMgr::TBADSPlugin(), nullptr);
  EXPECT_EQ(TBPluginSDKMgr::TBAnalysisPlugin(), nullptr);
  EXPECT_EQ(TBPluginSDKMgr::TBPluginListener(), nullptr);
}

TEST_F(PluginSDKMgrTest, CallFuncRunsTheTagsHandlerAndIgnoresOtherTags) {
  TBPluginSDK::TBPluginListener listener;
  int calls = 0;
  // Runs on a listener made directly, without the manager, so an empty map is tested as well as an
  // unknown tag.
  listener.onCallFunc("anything");  // no handlers: nothing happens
  listener.AddHandler("pay", [&] { ++calls; });
  listener.onCallFunc("other");
  EXPECT_EQ(calls, 0);
  listener.onCallFunc("pay");
  EXPECT_EQ(calls, 1);
  // A handler may change the map while it runs.
  listener.AddHandler("once", [&] {
    // The entry is erased while its own function is running, and the function still uses its
    // captures on the next line. onCallFunc therefore has to keep the function alive until it
    // returns. The first call raises the count from 1 to 2; the second finds no entry.
    listener.RemoveHandler("once");
    ++calls;
  });
  listener.onCallFunc("once");
  listener.onCallFunc("once");
  EXPECT_EQ(calls, 2);
}

// The flip comes before the cut to whole pixels: 1920 - 200.2 = 1719.8 gives 1719, whereas cutting
// first would give 1720. In the last row 1920 - 1920.5 = -0.5 becomes 0, where rounding down would
// give -1.
TEST_F(PluginSDKMgrTest, BannerPositionWithoutCameraFlipsYAndTruncates) {
  engine::Screen::SetSize(1080, 1920);
  struct Case {
    engine::Vec2 in;
    TBPluginSDK::TBScreenPixel out;
  } cases[] = {
      {{100.7f, 200.2f}, {100, 1719}},
      {{0, 0}, {0, 1920}},
      {{1079.9f, 1920}, {1079, 0}},
      {{-0.5f, 1920.5f}, {0, 0}},  // toward zero, not down
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TBPluginSDK::TBPluginSDKUtils::GetCustomBannerPosition(c.in, nullptr), c.out)
        << c.in.x << "," << c.in.y;
  }
}

TEST_F(PluginSDKMgrTest, BannerPositionWithCameraProjectsTheWorldPoint) {
  engine::Screen::SetSize(1080, 1920);
  engine::GameObject* go = engine::GameObject::Create("Cam");
  auto* camera = go->AddComponent<engine::Camera>();
  // The orthographic size is half the visible height in world units, so 1920 pixels cover 19.2
  // units, or 100 pixels per unit.
  camera->SetOrthographicSize(9.6f);
  go->transform()->SetPosition({1, 2, -10});
  const engine::Vec2 world{2.5f, -1.25f};
  const engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  const TBPluginSDK::TBScreenPixel p = TBPluginSDK::TBPluginSDKUtils::GetCustomBannerPosition(world, camera);
  // These two checks tie the helper to the camera's own projection; the two after them fix the
  // result in plain numbers, so an error in the projection itself would also show.
  EXPECT_EQ(p.x, static_cast<int>(screen.x));
  EXPECT_EQ(p.y, static_cast<int>(1920.0f - screen.y));
  // 100 pixels per unit around the screen centre.
  EXPECT_EQ(p.x, 540 + 150);
  // The point lies 1.5 units right of the camera and 3.25 below it. Its screen y is 960 - 325 =
  // 635 counted from the bottom, and the flip makes that 1920 - 635 = 1285.
  EXPECT_EQ(p.y, 960 + 325);
}

}  // namespace
}  // namespace servicestest

#include "services/sdk/android/JavaErrors.h"

namespace servicestest {
namespace {

// An exception message can quote the configuration it was given, as the first case does.
// Everything after the exception's class name is cut, while the earlier colon after "failed"
// stays. Texts without such a message come back unchanged.
TEST(JavaErrors, FailedInitialisationsAreLoggedWithoutTheExceptionMessage) {
  using TBPluginSDK::Android::WithoutExceptionMessage;
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Java call com.x.SDK.InitAds failed: java.lang.IllegalArgumentException: bad cfg {\"key\":1}",
       "Java call com.x.SDK.InitAds failed: java.lang.IllegalArgumentException"},
      {"Java call com.x.SDK.InitAds failed: java.lang.NullPointerException",
       "Java call com.x.SDK.InitAds failed: java.lang.NullPointerException"},
      {"no Java runtime", "no Java runtime"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutExceptionMessage(c.in), c.out);
}

}  // namespace
}  // namespace servicestest
