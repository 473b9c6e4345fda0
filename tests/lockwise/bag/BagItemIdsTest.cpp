// Item ids in scene actions are checked against the shipped item table even
// when nothing has loaded it yet (content checks and tools build scenes
// without the game's launch).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/DataAssets.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/fsm/FsmGlobals.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "screens/GameTypes.h"
#include "support/EngineTest.h"

namespace lockwise {
namespace {

class BagItemIdsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
    ASSERT_TRUE(engine::FsmGlobals::Get().Reload().ok());
  }
  static engine::Status Build(int itemId) {
    const nlohmann::json doc = nlohmann::json::parse(
        R"({"objects": [{"name": "Chest", "components": [{"type": "Fsm", "states": [{"name": "Closed",
            "actions": [{"type": "LWPickUpItem", "ItemID": )" +
        std::to_string(itemId) + "}]}]}]}]}");
    auto roots = engine::ObjectBuilder::BuildAll(doc, "Scenes/Level.scene.json");
    return roots.ok() ? engine::Status::Ok() : roots.status();
  }
};

TEST_F(BagItemIdsTest, TheShippedTableIsReadWhenNoOneLoadedIt) {
  ASSERT_TRUE(BagItemVoCfgMgr::SP()->ItemTable().empty());
  const engine::Status known = Build(101);
  EXPECT_TRUE(known.ok()) << known.message();
  EXPECT_TRUE(BagItemVoCfgMgr::SP()->Has(104));
  const engine::Status unknown = Build(999);
  EXPECT_EQ(unknown.message(),
            "Scenes/Level.scene.json: object 'Chest': field 'Fsm.states[Closed].actions[0:LWPickUpItem]': "
            "ItemID: no item 999 in Configs/BagItemCfg");
}

}  // namespace
}  // namespace lockwise
