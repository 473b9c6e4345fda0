// Drags out of the bag through real touches: the slot's item leaves the pile
// while it is dragged, and whatever happens in the bag meanwhile, the item
// either returns to it or is used up, never lost and never doubled.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "lockwise/bag/BagItem.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/bag/BagTest.h"
#include "lockwise/drag/LWItemDragEntry.h"

namespace bagtest {
namespace {

// The drag tests share one shape: DragOut leaves touch 0 down with the item detached, something
// happens to the bag, then the finger lifts and the pile is compared. The helpers here supply the
// middle part without using the touch that is busy dragging.
class BagDragTest : public BagTest {
 protected:
  // A level script deleting the item: a machine whose only state runs
  // LWDeleteBagItem.
  void ScriptDeletes(int id, bool all) {
    // The counter gives each script object its own name, Script1, Script2 and so on, because one
    // test runs several scripts and does not destroy the earlier ones.
    const std::string name = "Script" + std::to_string(++m_scripts);
    // For the coin and all = false the action reads "itemID": 502, "deleteAll": false. It sits in
    // the machine's first state, so the frame run below is enough for it to act.
    const engine::Status s = LoadObject(name, R"({"type": "Fsm", "states": [{"name": "Delete", "actions": [
        {"type": "LWDeleteBagItem", "itemID": )" + std::to_string(id) +
                                                  R"(, "deleteAll": )" + (all ? "true" : "false") + "}]}]}");
    ASSERT_TRUE(s.ok()) << s.message();
    Frames(1);
  }
  // The item is picked up and confirmed while a drag goes on (the finger
  // that drags cannot tap the panel, so its button's event is raised).
  void PickedUpMeanwhile(int id) {
    // The pick-up is announced a frame later, and BagAddItem confirms what has been announced, so
    // the frame between the two events must stay.
    PickUp(id);
    Frames(1);
    Raise("BagAddItem");
  }
  bool ItemDragged() const {
    // An object whose destruction has been requested counts as gone, even if the world can still
    // find it by name.
    engine::GameObject* go = engine::World::Get().Find("DragItem");
    return go && go->GetComponent<lockwise::LWItemDragEntry>() && !go->IsDestroyRequested();
  }

  int m_scripts = 0;
};

TEST_F(BagDragTest, DraggingTheLastItemHidesTheSlotAndDroppingItOnNothingBringsItBack) {
  PickUpAndConfirm(kKey);
  lockwise::BagItem* slot = Slot(kKey);
  DragOut(*slot);
  ASSERT_TRUE(ItemDragged());
  // The slot outlives its last item during a drag: the pile drops to 0 and the object is switched
  // off, but the bag still points to it as the drag's source.
  EXPECT_EQ(bag()->dragItem(), slot);
  EXPECT_EQ(slot->PileNum(), 0);
  EXPECT_EQ(slot->State(), 1);
  EXPECT_FALSE(slot->gameObject()->activeSelf());

  ReleaseOverNothing();
  EXPECT_FALSE(ItemDragged());
  // The same pointer is expected back, so the slot was hidden and shown again rather than deleted
  // and rebuilt.
  ASSERT_EQ(Slot(kKey), slot);
  EXPECT_TRUE(slot->gameObject()->activeSelf());
  EXPECT_EQ(slot->PileNum(), 1);
  EXPECT_EQ(slot->State(), 0);
  EXPECT_EQ(bag()->dragItem(), nullptr);
  // The drop is announced once, and its first argument is false because no target took the item.
  ASSERT_EQ(RaisedOf("BagItemDrop").size(), 1u);
  EXPECT_FALSE(RaisedOf("BagItemDrop")[0].Bool(0));
}

// One run of the drag test: the ids in picked are confirmed in order, one of dragged is pulled
// out, during runs while the finger is down, and pileAfter is the pile once the finger has lifted.
struct ReturnCase {
  const char* meanwhile;
  std::vector<int> picked;
  int dragged;
  std::function<void()> during;
  int pileAfter;  // 0: the slot is gone
};

TEST_F(BagDragTest, WhatHappensInTheBagDuringADragNeverLosesOrDoublesTheItem) {
  // The dragged item is off the pile while during runs. Three coins leave 2, a script deleting one
  // leaves 1, and the return makes 2. At the limit, 2 left plus 1 picked up is already 3, so the
  // return keeps 3. Three bows leave 2, the recipe takes both, and the returning bow makes a pile
  // of 1.
  const ReturnCase cases[] = {
      {"nothing", {kCoin, kCoin}, kCoin, [] {}, 2},
      {"a script deletes one of it",
       {kCoin, kCoin, kCoin},
       kCoin,
       [this] { ScriptDeletes(kCoin, false); },
       2},
      {"a script deletes the dragged last one", {kCoin}, kCoin, [this] { ScriptDeletes(kCoin, false); }, 0},
      {"a script deletes all of it", {kCoin, kCoin, kCoin}, kCoin, [this] { ScriptDeletes(kCoin, true); }, 0},
      {"one more is picked up at the limit",
       {kCoin, kCoin, kCoin},
       kCoin,
       [this] { PickedUpMeanwhile(kCoin); },
       3},
      {"one more is picked up below it", {kCoin}, kCoin, [this] { PickedUpMeanwhile(kCoin); }, 2},
      {"a recipe uses up the rest of it", {kBow, kBow, kBow}, kBow, [this] { PickedUpMeanwhile(kBlade); }, 1},
  };
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    for (const int id : c.picked) PickUpAndConfirm(id);
    lockwise::BagItem* slot = Slot(c.dragged);
    ASSERT_NE(slot, nullptr);
    DragOut(*slot);
    ASSERT_TRUE(ItemDragged());
    c.during();
    ReleaseOverNothing();

    EXPECT_FALSE(ItemDragged());
    EXPECT_EQ(bag()->dragItem(), nullptr);
    // The slot is looked up again because the one dragged from may have been deleted meanwhile.
    lockwise::BagItem* after = Slot(c.dragged);
    if (c.pileAfter == 0) {
      EXPECT_EQ(after, nullptr);
    } else {
      ASSERT_NE(after, nullptr);
      EXPECT_EQ(after->PileNum(), c.pileAfter);
      EXPECT_TRUE(after->gameObject()->activeSelf());
      EXPECT_EQ(after->State(), 0);
    }
    // An empty bag and a hidden panel for the next case.
    Raise("TBUIHide", {std::any(5)});
    Frames(2);
    // The slots are emptied first, then whatever is still queued, such as a recipe's key ring, is
    // confirmed into the bag, and the second round deletes that too. The loop between them ends
    // because confirming takes items off the queue.
    for (const int id : {kCoin, kBow, kBlade, kKeyRing}) Raise("DeleteItem", {std::any(id), std::any(true)});
    while (bag()->queued() > 0) Raise("BagAddItem");
    for (const int id : {kCoin, kBow, kBlade, kKeyRing}) Raise("DeleteItem", {std::any(id), std::any(true)});
    Frames(2);
    ASSERT_EQ(bag()->slotCount(), 0u);
  }
}

TEST_F(BagDragTest, ARecipeThatUsesUpTheDraggedIngredientStillAnnouncesItsProduct) {
  // Three bows with one on the finger leave exactly the 2 that recipe 1 needs beside the blade.
  for (int i = 0; i < 3; ++i) PickUpAndConfirm(kBow);
  DragOut(*Slot(kBow));
  PickedUpMeanwhile(kBlade);
  Frames(1);
  EXPECT_EQ(Announced().back(), kKeyRing);
  EXPECT_EQ(Slot(kBlade), nullptr);
  ReleaseOverNothing();
  EXPECT_EQ(Slot(kBow)->PileNum(), 1);
}

TEST_F(BagDragTest, TheLevelScreenGoingAwayDuringADragEndsItWithAnEmptyBag) {
  PickUpAndConfirm(kCoin);
  DragOut(*Slot(kCoin));
  ASSERT_TRUE(ItemDragged());
  engine::World::Get().Destroy(Find("Hud"));
  Frames(1);
  EXPECT_FALSE(ItemDragged());
  EXPECT_EQ(bag()->slotCount(), 0u);
  EXPECT_EQ(bag()->dragItem(), nullptr);
  // The finger is still down when the HUD goes, so the late release must not put the coin back
  // into the emptied bag.
  ReleaseOverNothing();
  EXPECT_EQ(bag()->slotCount(), 0u);
}

// The pile is counted before the drag, so it includes the item that will be used.
struct UseCase {
  int pile;
  int pileAfter;  // 0: the slot is gone
};

TEST_F(BagDragTest, UsingTheItemOnATargetTakesExactlyOneOffThePile) {
  for (const UseCase& c : {UseCase{2, 1}, UseCase{1, 0}}) {
    SCOPED_TRACE("pile " + std::to_string(c.pile));
    // The object is named Door because the coin's UseTarget lists that name. Its machine waits
    // until the drop action sends USED, and isDeleteItem makes the drop use the coin up.
    const engine::Status door = LoadObject("Door", R"({"type": "BoxCollider2D", "size": [2, 2]},
        {"type": "Fsm", "name": "Door", "events": ["USED"], "states": [
          {"name": "Wait", "actions": [{"type": "LWItemDrop", "Event": "USED", "isDeleteItem": true}],
           "transitions": {"USED": "Used"}}, {"name": "Used"}]})",
                                           R"("position": [0, 2, 0])");
    ASSERT_TRUE(door.ok()) << door.message();
    Frames(1);
    for (int i = 0; i < c.pile; ++i) PickUpAndConfirm(kCoin);
    DragOut(*Slot(kCoin));
    // Touches are injected in screen coordinates, so the door's world position is converted first.
    const engine::Vec2 target = ScreenOf({0, 2, 0});
    for (const engine::Vec2 at : {target, target}) {
      engine::Input::InjectTouch(0, engine::TouchPhase::Moved, at);
      Frames(1);
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, target);
    Frames(2);
    EXPECT_EQ(StateOf("Door", "Door"), "Used");
    // With 2 coins the drag leaves 1 and the used coin does not return. With 1 coin the drag
    // leaves 0, and the slot goes with the used coin.
    if (c.pileAfter == 0) {
      EXPECT_EQ(Slot(kCoin), nullptr);
    } else {
      ASSERT_NE(Slot(kCoin), nullptr);
      EXPECT_EQ(Slot(kCoin)->PileNum(), c.pileAfter);
      EXPECT_TRUE(Slot(kCoin)->gameObject()->activeSelf());
    }
    // The next case loads another Door, and lookups by name must find that one. The leftover coin
    // is deleted so that its pile starts from nothing.
    engine::World::Get().Destroy(Find("Door"));
    Raise("DeleteItem", {std::any(kCoin), std::any(true)});
    Frames(1);
  }
}

}  // namespace
}  // namespace bagtest
