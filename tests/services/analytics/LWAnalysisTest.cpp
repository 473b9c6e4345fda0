// The analytics facade and its SDK adapter.

#include <gtest/gtest.h>

#include "services/FakeSdk.h"
#include "services/analytics/LWAnalysis.h"
#include "services/analytics/LWAnalysisAdpater.h"
#include "support/EngineTest.h"

namespace servicestest {
namespace {

using lockwise::LWAnalysis;

// Each test starts with the fake SDK's analytics plugin in place and its log emptied, so the log
// lines compared later come from the test alone.
class AnalysisTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk = InstallFakeSystem();
    sdk->InitAnalysis("cfg");
    sdk->log.Clear();
  }
  FakeSystem* sdk = nullptr;
};

// The plugin exists here, so an adapter left over from another test would show up as a log line.
TEST_F(AnalysisTest, EventsWithoutAdapterAreDropped) {
  LWAnalysis::CustomEvent("x");
  EXPECT_TRUE(sdk->log.Lines().empty());
}

TEST_F(AnalysisTest, AdapterPassesEventsToTheSdkPlugin) {
  LWAnalysis::Init(std::make_shared<lockwise::LWAnalysisAdpater>());
  LWAnalysis::CustomEvent(LWAnalysis::UnlockLevelEvent("s1"));
  // The fake logs a map by its size, so these two entries read "map2", while an event without
  // parameters reads "null".
  lockwise::TBAnalysisParams params{{"n", int64_t{3}}, {"s", std::string("t")}};
  LWAnalysis::CustomEvent("e", &params);
  EXPECT_EQ(sdk->log.Lines(),
            (std::vector<std::string>{"CustomEvent 解锁关卡 s1 null", "CustomEvent e map2"}));
}

TEST_F(AnalysisTest, AdapterBeforeTheAnalyticsStartedDropsEvents) {
  FakeSystem* fresh = InstallFakeSystem();  // InitAnalysis not called: no plugin
  // Clearing first leaves the event as the one thing that could still write a line.
  fresh->log.Clear();
  LWAnalysis::Init(std::make_shared<lockwise::LWAnalysisAdpater>());
  LWAnalysis::CustomEvent("x");
  EXPECT_EQ(TBPluginSDK::TBPluginSDKMgr::TBAnalysisPlugin(), nullptr);
  EXPECT_TRUE(fresh->log.Lines().empty());
}

}  // namespace
}  // namespace servicestest
