// The services start-up: which configurations start which service, the
// delayed adverts, the ads adapter, and the configurations that ship.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Input.h"
#include "framework/save/TBEncrypt.h"
#include "services/FakeSdk.h"
#include "services/ServicesFixture.h"
#include "services/ads/TBAdsManager.h"
#include "services/ads/TBAdsUnit.h"
#include "services/analytics/LWAnalysis.h"
#include "services/startup/LWPluginSDKUtil.h"
#include "services/startup/LWServiceSettings.h"
#include "services/startup/TBAdsToLWAdsAdpater.h"

namespace servicestest {
namespace {

using lockwise::LWADSManager;
using lockwise::LWPluginSDKUtil;

// Runs the services start-up against a fake SDK system and watches which services come up. Each
// configuration is an enciphered file; LWPluginSDKUtil::Init receives the key, deciphers what it
// finds and starts the matching service, while the adverts wait for about a tenth of a second of
// frames. Tests therefore write their files first, then call Start, then run frames. The results
// are read from the fake system's log and from the adapters that the start-up installs in
// LWAnalysis and LWADSManager.
constexpr const char* kKey = "Test-Key-1234";

class StartupTest : public ServicesTest {
 protected:
  // Writes a configuration enciphered with `key`.
  void WriteConfig(const std::string& name, const std::string& text, const std::string& key = kKey) {
    // The bytes are copied by range, so a zero byte in the enciphered data does not end the string
    // early.
    Tamber::TBEncrypt::Bytes bytes = Tamber::TBEncrypt::Encrypt(text, key);
    Write(name + ".bytes", std::string(bytes.begin(), bytes.end()));
  }
  void WriteAll() {
    WriteConfig("TBOtherSDKCfg", "other-text");
    WriteConfig("TBAnalyticsCfg", "analytics-text");
    WriteConfig("TBADSCfg", "ads-text");
  }
  FakeSystem* Start(const std::string& key = kKey) {
    auto system = std::make_unique<FakeSystem>();
    // The pointer has to be taken before the move, which leaves `system` empty. The start-up owns
    // the object afterwards, so callers must not delete it.
    FakeSystem* raw = system.get();
    LWPluginSDKUtil::Init(key, std::move(system));
    return raw;
  }
};

TEST_F(StartupTest, AllConfigurationsStartEveryServiceAndAdvertsComeLater) {
  WriteAll();
  FakeSystem* sdk = Start();
  // The whole log is compared, so the order counts too: the listener is in place before a service
  // starts, and there is no advert line yet.
  EXPECT_EQ(sdk->log.Lines(), (std::vector<std::string>{"InitTBPluginListener", "InitOtherSDK other-text",
                                                        "InitAnalysis analytics-text"}));
  EXPECT_NE(lockwise::LWAnalysis::Adapter(), nullptr);
  EXPECT_EQ(Tamber::TBDirector::EscapeButtonMethod.size(), 1u);
  EXPECT_EQ(LWADSManager::Adapter(), nullptr);

  Frames(5);  // 1/12 s: not yet
  EXPECT_EQ(LWADSManager::Adapter(), nullptr);
  EXPECT_TRUE(sdk->log.With("InitADS").empty());
  // Seven frames of 1/60 s make about 0.117 s. Stopping at six would land on the limit itself,
  // where float rounding decides.
  Frames(2);  // past 0.1 s
  ASSERT_NE(LWADSManager::Adapter(), nullptr);
  // The SDK receives the inverse of the UI scale. It is formatted with to_string like the logged
  // value, so the two texts can be compared directly.
  const float scale = 1 / Tamber::TBDirector::SP()->UIScale();
  EXPECT_EQ(sdk->log.With("InitADS"), std::vector<std::string>{"InitADS ads-text " + std::to_string(scale)});
  EXPECT_EQ(sdk->log.With("Create"),
            (std::vector<std::string>{"Create banner", "Create rect", "Create interstitial",
                                      "Create rewardedvideo"}));
  // One load per unit: each advert is requested as soon as its unit exists, before anyone asks to
  // show it.
  EXPECT_EQ(sdk->log.With("LoadAds").size(), 4u);
  for (const char* id : {"banner", "rect", "interstitial", "rewardedvideo"}) {
    TBPluginSDK::TBAdsUnit* unit = TBPluginSDK::TBAdsManager::SP()->GetUnit(id);
    ASSERT_NE(unit, nullptr) << id;
    EXPECT_FLOAT_EQ(unit->ReLoadTime(), 45) << id;
    EXPECT_EQ(unit->IsRewardedVideoAds(), std::string(id) == "rewardedvideo");
  }
  // The interstitial has no interval: a loaded one shows at every request.
  sdk->ads->ready["interstitial"] = true;
  // Two requests in a row without a frame between them would expose a minimum interval; both are
  // answered with 4.
  EXPECT_EQ(LWADSManager::ShowInterstitial(), 4);
  EXPECT_EQ(LWADSManager::ShowInterstitial(), 4);
}

TEST_F(StartupTest, EachMissingConfigurationLeavesItsServiceOff) {
  struct Case {
    bool other, analytics, ads;
  } cases[] = {{false, true, true}, {true, false, true}, {true, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    // Each case needs a fresh run without the files of the case before, since it writes the
    // configurations it wants and deletes none.
    Restart();
    if (c.other) WriteConfig("TBOtherSDKCfg", "o");
    if (c.analytics) WriteConfig("TBAnalyticsCfg", "a");
    if (c.ads) WriteConfig("TBADSCfg", "d");
    // Names the failing combination, for example "011" when just the other SDK's configuration is
    // missing.
    const std::string label = std::to_string(c.other) + std::to_string(c.analytics) + std::to_string(c.ads);

    FakeSystem* sdk = Start();
    // A full second is well past the adverts' delay, so a missing InitADS line means they were not
    // started, not that they are still to come.
    Seconds(1);
    EXPECT_EQ(sdk->log.With("InitOtherSDK").size(), c.other ? 1u : 0u) << label;
    EXPECT_EQ(Tamber::TBDirector::EscapeButtonMethod.size(), c.other ? 1u : 0u) << label;
    EXPECT_EQ(sdk->log.With("InitAnalysis").size(), c.analytics ? 1u : 0u) << label;
    EXPECT_EQ(lockwise::LWAnalysis::Adapter() != nullptr, c.analytics) << label;
    EXPECT_EQ(sdk->log.With("InitADS").size(), c.ads ? 1u : 0u) << label;
    EXPECT_EQ(LWADSManager::Adapter() != nullptr, c.ads) << label;
    if (!c.ads) {
      // The 0 comes from the facade with no adapter. An adapter that exists but was not
      // initialised would answer 5.
      EXPECT_EQ(LWADSManager::ShowRewardedVideo(), 0) << label;
      EXPECT_FALSE(LWADSManager::AdsIsReady(LWADSManager::RewardedvideoAdsID)) << label;
    }
  }
}

TEST_F(StartupTest, BackKeyReachesTheSdkExitOnlyWithTheOtherSdkConfiguration) {
  WriteConfig("TBOtherSDKCfg", "o");
  FakeSystem* sdk = Start();
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  // The key is held for one frame and released for the next, and a single exit is expected: the
  // release must not count as another press.
  Frames(1);
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  Frames(1);
  EXPECT_EQ(sdk->log.Count("ExiteGame"), 1u);

  Restart();
  // The pointer is replaced because the earlier system belonged to the run that Restart ended. No
  // configuration is written this time, so Escape has no exit method to reach.
  sdk = Start();
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Frames(1);
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  EXPECT_EQ(sdk->log.Count("ExiteGame"), 0u);
}

TEST_F(StartupTest, AConfigurationUnderAnotherKeyIsSkippedAndNothingSecretIsLogged) {
  WriteConfig("TBAnalyticsCfg", "secret-analytics-text", "another key");
  // Has to exist before Start to catch what the start-up logs, from Debug level upwards.
  const testsupport::LogLines everything(engine::log::Level::Debug);
  FakeSystem* sdk = Start();
  EXPECT_TRUE(sdk->log.With("InitAnalysis").empty());
  EXPECT_EQ(lockwise::LWAnalysis::Adapter(), nullptr);
  EXPECT_TRUE(Logged("LWPluginSDKUtil: TBAnalyticsCfg does not decipher with the launch key"));
  for (const std::string& line : everything.lines()) {
    // Looks for a word of the plain text and for the launch key, since a message about the failed
    // deciphering could easily quote either.
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find(kKey), std::string::npos) << line;
  }
}

TEST_F(StartupTest, TipRequestBeforeTheAdvertsStartShowsNoPermission) {
  WriteAll();
  // No frame runs after Start, so the delay has not passed and the facade has no adapter yet,
  // although the adverts' configuration is present. The request ends in the dialog and the handler
  // is not kept.
  Start();
  lockwise::AdsUtils::SP()->ShowRewardedVideo([](const std::string&, const Tamber::TBEventArgs&) {
    ADD_FAILURE() << "no video can have been watched";
  });
  ASSERT_EQ(dialogs->shown.size(), 1u);
  EXPECT_EQ(dialogs->shown[0].msg, "No Permission!");
}

TEST_F(StartupTest, AdapterAnswersErrorUntilInitAndInitsOnce) {
  FakeSystem* sdk = InstallFakeSystem();
  lockwise::TBAdsToLWAdsAdpater adapter;
  // An SDK system is installed, but the adapter waits for its own Init: both shows answer 5 and
  // both queries false.
  EXPECT_EQ(adapter.ShowInterstitial(), 5);
  EXPECT_EQ(adapter.ShowRewardedVideo(), 5);
  EXPECT_FALSE(adapter.AdsIsPermission("rewardedvideo"));
  EXPECT_FALSE(adapter.AdsIsReady("rewardedvideo"));
  adapter.ShowBanner("banner");
  EXPECT_TRUE(sdk->log.With("ShowAds").empty());

  adapter.Init("cfg", 1);
  // The repeated Init must change nothing; otherwise the SDK would be initialised twice and the
  // four units created again.
  adapter.Init("cfg", 1);
  EXPECT_EQ(sdk->log.With("InitADS").size(), 1u);
  EXPECT_EQ(sdk->log.Count("Create banner"), 1u);
  EXPECT_EQ(TBPluginSDK::TBAdsManager::SP()->unitCount(), 4u);
  // After Init the calls reach the ads manager.
  EXPECT_EQ(adapter.ShowRewardedVideo(), 3);  // permitted, not loaded
  adapter.ShowBanner("banner");
  EXPECT_EQ(sdk->log.Count("ShowAds banner"), 1u);
  EXPECT_TRUE(adapter.AdsIsPermission("rewardedvideo"));
}

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// cannot be opened gives an empty string, which then fails against a configuration that has text.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(StartupTest, ShippedConfigurationsDecipherWithTheSettingsKeyToTheirSources) {
  // Leaves the fixture's temporary files for the real resource folder. The cache is cleared so
  // that nothing loaded under the former root is served again.
  engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
  engine::Resources::ClearCache();
  const std::string key = lockwise::LWServiceSettings::Get()->m_LaunchKey;
  EXPECT_EQ(key, "Rook482LockWord");
  // The key that deciphers is the setting's, not a built-in one.
  auto system = std::make_unique<FakeSystem>();
  FakeSystem* sdk = system.get();
  LWPluginSDKUtil::Init(key, std::move(system));
  const std::filesystem::path sources =
      std::filesystem::path(LOCKWISE_RESOURCE_DIR) / ".." / "tools" / "sdkcfg";
  for (const char* name : {"TBOtherSDKCfg", "TBAnalyticsCfg", "TBADSCfg"}) {
    // ReadConfig takes no key and works with the one given to Init, so it has to come after it. An
    // empty optional means there is no usable text, and the ASSERT stops before it is
    // dereferenced.
    std::optional<std::string> text = LWPluginSDKUtil::ReadConfig(name);
    ASSERT_TRUE(text.has_value()) << name;
    EXPECT_EQ(*text, ReadFile(sources / (std::string(name) + ".json")))
        << name << " is stale: run tools/sdkcfg/encrypt_configs.py";
  }
  // The adverts are not checked here because they start after a delay and this test runs no
  // frames.
  EXPECT_EQ(sdk->log.With("InitOtherSDK").size(), 1u);
  EXPECT_EQ(sdk->log.With("InitAnalysis").size(), 1u);
}

}  // namespace
}  // namespace servicestest
