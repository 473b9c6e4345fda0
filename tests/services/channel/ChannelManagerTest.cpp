// Channel tables and what they make of the placeholders in a scene.

#include <gtest/gtest.h>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "services/FakeSdk.h"
#include "services/ServicesFixture.h"
#include "services/channel/ChannelInfoVoCfgMgr.h"
#include "services/channel/ChannelLink.h"
#include "services/channel/ChannelManager.h"
#include "services/channel/IChannelLink.h"

namespace servicestest {
namespace {

using TBChannel::ChannelInfoVoCfgMgr;
using TBChannel::ChannelManager;

// A component a table may add; remembers the settings it was given.
struct LinkProbe : engine::Component, TBChannel::IChannelLink {
  // Counts its calls, so a test can tell settings handed over once from settings handed over
  // repeatedly.
  void ChannelLink(const std::map<std::string, std::string>& obj) override {
    ++links;
    settings = obj;
  }
  int links = 0;
  std::map<std::string, std::string> settings;
};
// One that takes no settings.
struct PlainProbe : engine::Component {};

// Gives each test a small channel table and a way to load a scene whose placeholder carries a
// chosen ChannelLink. The table must be in place before the scene loads, because the link looks up
// its record by ID while the scene comes up.
class ChannelTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Component registration belongs to the process while SetUp runs for each test, so the flag
    // limits it to the first run.
    static bool registered = false;
    if (!registered) {
      engine::RegisterComponent<LinkProbe>("LinkProbe");
      engine::RegisterComponent<PlainProbe>("PlainProbe");
      registered = true;
    }
    // Records 1 to 3 are the working cases: add a component with settings, replace by a prefab,
    // add a component that takes no settings. Records 4 to 7 must have no effect: type 2, no type
    // at all, and an empty Info for each of the types 0 and 1.
    Write("Configs/TestChannelCfg.json", R"([
      {"ID": 1, "Type": 0, "Info": "LinkProbe", "Others": {"Key1": "https://example.org/rate"}},
      {"ID": 2, "Type": 1, "Info": "Pieces/Star"},
      {"ID": 3, "Type": 0, "Info": "PlainProbe"},
      {"ID": 4, "Type": 2, "Info": "LinkProbe"},
      {"ID": 5, "Info": "LinkProbe"},
      {"ID": 6, "Type": 0, "Info": ""},
      {"ID": 7, "Type": 1, "Info": ""}
    ])");
    Write("Pieces/Star.prefab.json", R"({ "objects": [ { "name": "Star", "position": [5, 6] } ] })");
    ChannelManager::SP()->Init("Configs/TestChannelCfg");
  }

  // A scene with a parent holding three children, the middle one a placeholder.
  engine::GameObject* LoadScene(const std::string& placeholder) {
    // The caller's JSON is spliced in as the placeholder's component. The siblings on both sides
    // let a test see whether a replacement keeps its place in the order.
    Write("Scenes/Chan.scene.json", R"({ "objects": [
      { "name": "Parent", "position": [10, 0], "children": [
        { "name": "Before" },
        { "id": "p", "name": "Placeholder", "position": [1, 2],
          "components": [ )" + placeholder +
                                        R"( ] },
        { "name": "After" } ] },
      { "id": "other", "name": "Other" } ] })");
    engine::Status s = engine::SceneManager::LoadSceneNow("Chan");
    EXPECT_TRUE(s.ok()) << s.message();
    return engine::World::Get().Find("Parent");
  }
  // Lists the names in child order, so a comparison checks positions as well as presence.
  static std::vector<std::string> ChildNames(engine::GameObject* parent) {
    std::vector<std::string> names;
    for (size_t i = 0; i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->name());
    return names;
  }
};

TEST_F(ChannelTest, ChannelNamesPickTheirTables) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      {"appstore", "Configs/ChannelAppStoreCfg"},  {"googleplay", "Configs/ChannelGooglePlayCfg"},
      {"taptap", "Configs/ChannelTapTapCfg"},      {"oppo", "Configs/ChannelOppoCfg"},
      {"vivo", "Configs/ChannelVivoCfg"},          {"m4399", "Configs/ChannelM4399Cfg"},
      {"review", "Configs/ChannelReviewNoAdsCfg"}, {"", "Configs/ChannelDefualtCfg"},
      {"GooglePlay", "Configs/ChannelDefualtCfg"}, {"huawei", "Configs/ChannelDefualtCfg"},
  };
  // Names match exactly, case included: "GooglePlay" falls through to the default table just like
  // the empty name and the unlisted "huawei".
  for (const Case& c : cases) EXPECT_EQ(ChannelManager::ChannelCfgPath(c.name), c.path) << c.name;
}

TEST_F(ChannelTest, ChannelNameIsTheSdks) {
  InstallFakeSystem()->channel = "vivo";
  EXPECT_EQ(ChannelManager::ChannelName(), "vivo");
}

// No frame is run here, so the component must be added and configured by the time the scene load
// returns.
TEST_F(ChannelTest, AddTypeAddsTheNamedComponentAndHandsItTheSettings) {
  engine::GameObject* parent = LoadScene(R"({ "type": "ChannelLink", "ID": 1 })");
  engine::GameObject* placeholder = parent->FindChild("Placeholder");
  auto* probe = placeholder->GetComponent<LinkProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->links, 1);
  EXPECT_EQ(probe->settings.at("Key1"), "https://example.org/rate");
}

// The component is added even though it cannot receive settings; lacking the interface only skips
// the handover.
TEST_F(ChannelTest, AddTypeWithoutTheLinkInterfaceAddsTheComponentUnconfigured) {
  engine::GameObject* parent = LoadScene(R"({ "type": "ChannelLink", "ID": 3 })");
  EXPECT_NE(parent->FindChild("Placeholder")->GetComponent<PlainProbe>(), nullptr);
}

TEST_F(ChannelTest, ReplaceTypePutsThePieceInThePlaceholdersPlace) {
  engine::GameObject* parent = LoadScene(R"({ "type": "ChannelLink", "ID": 2 })");
  Frames(1);  // the placeholder goes at the end of the frame
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"Before", "Star", "After"}));
  // The piece keeps its own local placement under the parent.
  engine::GameObject* star = parent->FindChild("Star");
  // These are the prefab's own 5 and 6, not the placeholder's 1 and 2.
  EXPECT_FLOAT_EQ(star->transform()->localPosition().x, 5);
  EXPECT_FLOAT_EQ(star->transform()->localPosition().y, 6);
  // The parent's 10 plus the piece's 5 gives 15. Had the placeholder's offset been added too, it
  // would be 16.
  EXPECT_FLOAT_EQ(star->transform()->position().x, 15);
}

TEST_F(ChannelTest, GoNamesTheObjectActedOn) {
  // "other" stands later in the scene file than this reference, so the link may act only once the
  // whole scene has been built.
  engine::GameObject* parent = LoadScene(R"({ "type": "ChannelLink", "ID": 1, "Go": { "ref": "other" } })");
  EXPECT_EQ(parent->FindChild("Placeholder")->GetComponent<LinkProbe>(), nullptr);
  EXPECT_NE(engine::World::Get().Find("Other")->GetComponent<LinkProbe>(), nullptr);
}

TEST_F(ChannelTest, OtherTypesEmptyInfoAndMissingRecordsChangeNothing) {
  // Record 5 matters most: its Info names a real component, so a missing Type read as 0 would add
  // it. 99 has no record in the table.
  for (int id : {4, 5, 6, 7, 99}) {
    engine::GameObject* parent = LoadScene(R"({ "type": "ChannelLink", "ID": )" + std::to_string(id) + " }");
    // A replaced placeholder goes only at the end of a frame, so without this frame a wrong
    // removal would stay unseen.
    Frames(1);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"Before", "Placeholder", "After"})) << id;
    EXPECT_EQ(parent->FindChild("Placeholder")->components().size(), 2u) << id;  // transform, link
  }
}

TEST_F(ChannelTest, ASecondTableIsRefused) {
  Write("Configs/Other.json", R"([{"ID": 1, "Type": 1, "Info": "Pieces/Star"}])");
  ChannelManager::SP()->Init("Configs/Other");
  // Record 1 has type 0 in the first table and type 1 in the second, so 0 shows that the first
  // table is still in force.
  EXPECT_EQ(ChannelInfoVoCfgMgr::SP()->GetConfig(1)->Type, 0);
  EXPECT_TRUE(Logged("[ERROR] Failed to init TabManager:ChannelInfoVoCfgMgr, already inited"));
}

TEST_F(ChannelTest, ShippedTablesGiveStoreChannelsARatingLinkAndReviewNone) {
  engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
  for (const char* channel :
       {"appstore", "googleplay", "taptap", "oppo", "vivo", "m4399", "review", "unknown"}) {
    // Without Clear the next Init would be refused and the loop would go on checking the first
    // channel's table.
    ChannelInfoVoCfgMgr::SP()->Clear();
    logLines.clear();
    ChannelManager::SP()->Init(ChannelManager::ChannelCfgPath(channel));
    // Loading is expected to log nothing at all, so any complaint about a table fails here and is
    // shown with its channel.
    EXPECT_TRUE(logLines.empty()) << channel << ": " << (logLines.empty() ? "" : logLines[0]);
    const TBChannel::ChannelInfoVo* rate = ChannelInfoVoCfgMgr::SP()->GetConfig(1);
    // The review table must be empty, so there is no record 1 to look at and the checks below
    // would fail on a null `rate`.
    if (std::string(channel) == "review") {
      EXPECT_TRUE(ChannelInfoVoCfgMgr::SP()->ItemTable().empty());
      continue;
    }
    ASSERT_NE(rate, nullptr) << channel;
    EXPECT_EQ(rate->Type, 0) << channel;
    EXPECT_EQ(rate->Info, "RateOpenUrlScript") << channel;
    ASSERT_EQ(rate->Others.count("Key1"), 1u) << channel;
    EXPECT_TRUE(engine::IsOpenableUrl(rate->Others.at("Key1"))) << channel;
  }
}

}  // namespace
}  // namespace servicestest
