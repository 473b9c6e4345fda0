// The bag's scene actions: picking up at once or by taps, deleting by
// script, and level scenes that name items the table lacks refused at load.

#include <gtest/gtest.h>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "lockwise/bag/BagItem.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/bag/BagTest.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace bagtest {
namespace {

class BagActionsTest : public BagTest {
 protected:
  // A chest at (0, 2) whose machine picks `item` up in Closed, then waits in
  // Taken: Closed -TAKEN-> Taken.
  engine::Status LoadChest(const std::string& pickUpParams) {
    // The parameters are spliced in as the last members of the action's JSON object, so callers
    // pass complete members without a trailing comma. The variable item starts at 502, for actions
    // that read their id from it.
    return LoadObject("Chest",
                      R"({"type": "BoxCollider2D", "size": [2, 2]},
        {"type": "Fsm", "events": ["TAKEN"], "variables": [{"name": "item", "type": "int", "value": 502}],
         "states": [{"name": "Closed", "actions": [{"type": "LWPickUpItem", "PickUpEvent": "TAKEN", )" +
                          pickUpParams + R"(}], "transitions": {"TAKEN": "Taken"}},
                    {"name": "Taken"}]})",
                      R"("position": [0, 2, 0])");
  }
  // Counts recorded events, so Record({"PickUpItem"}) must run before the pick-up.
  int PickUps() const { return static_cast<int>(RaisedOf("PickUpItem").size()); }
};

TEST_F(BagActionsTest, PickingUpAtOnceNeedsNoTapAndSendsNoEvent) {
  Record({"PickUpItem"});
  ASSERT_TRUE(LoadChest(R"("ItemID": 101, "IsExecute": true)").ok());
  Frames(1);
  EXPECT_EQ(PickUps(), 1);
  EXPECT_EQ(RaisedOf("PickUpItem")[0].Int(0), kKey);
  // Picking up at once installs no tap listener on the chest.
  EXPECT_EQ(Find("Chest")->GetComponent<Tamber::TBEventTriggerListener>(), nullptr);
  // TAKEN would have moved the machine to Taken, so staying in Closed proves it was not sent.
  EXPECT_EQ(StateOf("Chest"), "Closed");
  // The announcement is checked one frame after the pick-up event.
  Frames(1);
  EXPECT_EQ(Announced(), std::vector<int>{kKey});
}

TEST_F(BagActionsTest, ATapPicksUpWhileTheStateListensThenSendsTheEvent) {
  Record({"PickUpItem"});
  // The id comes from the machine's variable, 502, which the check below expects as kCoin.
  ASSERT_TRUE(LoadChest(R"("ItemID": {"var": "item"}, "IsExecute": false)").ok());
  Frames(1);
  // The action is running by now, but it must wait for the tap.
  EXPECT_EQ(PickUps(), 0);
  // Hits the centre of the chest's 2 by 2 collider at (0, 2).
  Tap({0, 2, 0});
  EXPECT_EQ(PickUps(), 1);
  EXPECT_EQ(RaisedOf("PickUpItem")[0].Int(0), kCoin);
  EXPECT_EQ(StateOf("Chest"), "Taken");
  // The listener component stays on the object after the state is left, but no longer accepts
  // hits.
  EXPECT_FALSE(Find("Chest")->GetComponent<Tamber::TBEventTriggerListener>()->RaycasetValid);
  Tap({0, 2, 0});
  EXPECT_EQ(PickUps(), 1) << "the state was left";
}

// One row: a pile of coins, one scripted deletion, and the coins that must remain.
struct DeleteCase {
  int pile;
  bool all;
  int deleted;    // the item the script deletes
  int pileAfter;  // of the coin; 0: its slot is gone
};

TEST_F(BagActionsTest, AScriptDeletesOneItemOrTheWholePileAndNothingThatIsNotThere) {
  // From 3 coins, deleting one leaves 2, while deleting one from a single coin removes the slot.
  // The last row deletes a key the bag doesn't hold, so both coins stay.
  const DeleteCase cases[] = {
      {3, false, kCoin, 2},
      {1, false, kCoin, 0},
      {3, true, kCoin, 0},
      {2, true, kKey, 2},
  };
  // Gives each script object its own name, since those of earlier rows are not removed here.
  int scripts = 0;
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE("pile " + std::to_string(c.pile) + (c.all ? ", all of " : ", one of ") +
                 std::to_string(c.deleted));
    // Each confirmed pick-up adds one coin, building the pile the row asks for.
    for (int i = 0; i < c.pile; ++i) PickUpAndConfirm(kCoin);
    const engine::Status s = LoadObject(
        "Script" + std::to_string(++scripts),
        R"({"type": "Fsm", "states": [{"name": "Go", "actions": [{"type": "LWDeleteBagItem", "itemID": )" +
            std::to_string(c.deleted) + R"(, "deleteAll": )" + (c.all ? "true" : "false") + "}]}]}");
    ASSERT_TRUE(s.ok()) << s.message();
    // The deletion is an action of the script's first state, so one frame is enough to run it.
    Frames(1);
    if (c.pileAfter == 0) {
      EXPECT_EQ(Slot(kCoin), nullptr);
    } else {
      // Stops the test before PileNum() is called on a missing slot.
      ASSERT_NE(Slot(kCoin), nullptr);
      EXPECT_EQ(Slot(kCoin)->PileNum(), c.pileAfter);
    }
    // Empties the coin pile so the next row starts from zero; after rows that already removed the
    // slot, it finds no coin.
    Raise("DeleteItem", {std::any(kCoin), std::any(true)});
  }
}

struct SceneCase {
  const char* scene;
  const char* action;  // the action's JSON
  const char* error;   // empty: the scene loads
};

// A literal id is checked against the item table while the scene loads, whereas LevelD's id comes
// from a variable and the scene loads without such a check. The expected messages lead from the
// scene file through object, state and action index to the bad field.
TEST_F(BagActionsTest, ALevelNamingAnItemTheTableLacksIsRefusedAtLoad) {
  const SceneCase cases[] = {
      {"LevelA", R"({"type": "LWPickUpItem", "ItemID": 999})",
       "Scenes/LevelA.scene.json: object 'Chest': field 'Fsm.states[Closed].actions[0:LWPickUpItem]': "
       "ItemID: no item 999 in Configs/BagItemCfg"},
      {"LevelB", R"({"type": "LWDeleteBagItem", "itemID": 998, "deleteAll": true})",
       "Scenes/LevelB.scene.json: object 'Chest': field 'Fsm.states[Closed].actions[0:LWDeleteBagItem]': "
       "itemID: no item 998 in Configs/BagItemCfg"},
      {"LevelC", R"({"type": "LWPickUpItem", "ItemID": 502})", ""},
      {"LevelD", R"({"type": "LWPickUpItem", "ItemID": {"var": "item"}})", ""},
  };
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(c.action);
    // The scene holds just a camera and a chest, with the row's action as the first in Closed,
    // which is why the errors say actions[0].
    WriteScene(c.scene, std::string(R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
        "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Chest", "components": [{"type": "Fsm", "variables": [{"name": "item", "type": "int"}],
        "states": [{"name": "Closed", "actions": [)") +
                            c.action + "]}]}]}]}");
    const engine::Status loaded = engine::SceneManager::LoadSceneNow(c.scene);
    if (*c.error) {
      EXPECT_FALSE(loaded.ok());
      // Compares the whole message, so a change to its wording or path format must be repeated in
      // the table.
      EXPECT_EQ(loaded.message(), c.error);
    } else {
      EXPECT_TRUE(loaded.ok()) << loaded.message();
    }
  }
}

}  // namespace
}  // namespace bagtest
