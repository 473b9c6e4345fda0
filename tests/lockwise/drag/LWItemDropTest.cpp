// Dropping an item from the bag strip on scene objects whose machines take
// items with LWItemDrop, through real touches, raycasts and machines.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "lockwise/drag/DragTest.h"
#include "lockwise/drag/LWItemDropComponent.h"

namespace dragtest {
namespace {

using ::testing::Contains;

class LWItemDropTest : public DragTest {
 protected:
  // Both lookups are dereferenced unchecked, so the door must have been added and its machine must
  // declare itemId, as AddDoor's does.
  int ItemIdOf(const std::string& door) { return FsmOn(door)->FindVariable("itemId")->GetInt(); }
  lockwise::LWItemDropComponent* DropOf(const std::string& name) {
    return Find(name)->GetComponent<lockwise::LWItemDropComponent>();
  }
};

// isDeleteItem is JSON text and not a bool because it is pasted into the door's action. The stream
// operator lets GoogleTest print the case readably when it fails.
struct AcceptCase {
  const char* isDeleteItem;
  bool usedUp;
  int pileAfter;
  friend std::ostream& operator<<(std::ostream& os, const AcceptCase& c) {
    return os << "isDeleteItem " << c.isDeleteItem;
  }
};

class LWItemDropAcceptTest : public LWItemDropTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(LWItemDropAcceptTest, AnAcceptingTargetSendsItsEventAndUsesTheItemUpAsConfigured) {
  const AcceptCase& c = GetParam();
  AddDoor("Door", kDoorWorld,
          std::string(R"("fsmName": "Door", "variableName": "itemId", "isDeleteItem": )") + c.isDeleteItem);
  TestBagSlot* slot = AddSlot(Item());
  DragSlotTo(ScreenOf(kDoorWorld));

  EXPECT_EQ(StateOf("Door"), "Used");
  // 7 is the ID that Item() gives its record.
  EXPECT_EQ(ItemIdOf("Door"), 7) << "the machine learns which item it got";
  ASSERT_EQ(BagItemDrops(), 1);
  EXPECT_EQ(LastDropUsedUp(), c.usedUp);
  EXPECT_EQ(slot->m_Pile, c.pileAfter);
  EXPECT_EQ(DraggedItem(), nullptr) << "the dragged object is gone";
  EXPECT_FALSE(Dragging());
}

// The pull takes the pile from 1 to 0 in both cases. With false the drop reports the item as not
// used up and the slot goes back to 1; with true it stays at 0.
INSTANTIATE_TEST_SUITE_P(IsDeleteItem, LWItemDropAcceptTest,
                         ::testing::Values(AcceptCase{"false", false, 1}, AcceptCase{"true", true, 0}));

TEST_F(LWItemDropTest, ATargetTheItemDoesNotListRefusesItAndThePileIsRestored) {
  AddDoor("Door", kDoorWorld, R"("fsmName": "Door", "variableName": "itemId")");
  TestBagSlot* slot = AddSlot(Item({"Window"}));
  DragSlotTo(ScreenOf(kDoorWorld));

  EXPECT_EQ(StateOf("Door"), "Wait") << "no OnDrop, no event";
  // The variable has no initial value in the door's JSON, so 0 shows that nothing was written to
  // it.
  EXPECT_EQ(ItemIdOf("Door"), 0);
  ASSERT_EQ(BagItemDrops(), 1);
  EXPECT_FALSE(LastDropUsedUp());
  EXPECT_EQ(slot->m_Pile, 1);
  EXPECT_EQ(DraggedItem(), nullptr);
}

TEST_F(LWItemDropTest, ADropOverNothingReturnsTheItem) {
  AddDoor("Door", kDoorWorld, "");
  TestBagSlot* slot = AddSlot(Item());
  // This point lies at screen (285, 234), clear of the door, whose 2 x 2 collider covers x -1 to 1
  // and y 1 to 3.
  DragSlotTo(ScreenOf({2.5f, -1, 0}));

  EXPECT_EQ(StateOf("Door"), "Wait");
  ASSERT_EQ(BagItemDrops(), 1);
  EXPECT_FALSE(LastDropUsedUp());
  EXPECT_EQ(slot->m_Pile, 1);
  EXPECT_FALSE(Dragging());
}

TEST_F(LWItemDropTest, AnInactiveTargetIsSkippedByTheRaycasterSoTheOneBehindTakesTheItem) {
  // Same x and y as the back door but at z -1, so the two overlap on screen and only depth decides
  // which is hit first. With isDeleteItem false the item returns after each drop, ready for the
  // second drag.
  AddDoor("Front", {kDoorWorld.x, kDoorWorld.y, -1}, R"("isDeleteItem": false)");
  AddDoor("Back", kDoorWorld, R"("isDeleteItem": false)");
  TestBagSlot* slot = AddSlot(Item({"Front", "Back"}));

  DragSlotTo(ScreenOf(kDoorWorld));
  EXPECT_EQ(StateOf("Front"), "Used") << "the front target takes it while its state is active";
  EXPECT_EQ(StateOf("Back"), "Wait");
  // Accepting the item moved the machine out of Wait, and leaving that state switches its drop
  // component off for raycasts.
  EXPECT_FALSE(DropOf("Front")->RaycasetValid);

  DragSlotTo(ScreenOf(kDoorWorld));
  EXPECT_EQ(StateOf("Back"), "Used") << "the raycaster skipped the inactive front target";
  EXPECT_EQ(BagItemDrops(), 2);
  EXPECT_EQ(slot->m_Pile, 1);
}

TEST_F(LWItemDropTest, AnInactiveTargetWithNothingBehindItReturnsTheItem) {
  AddDoor("Door", kDoorWorld, "");
  // Takes the machine out of Wait before any drag; the assertion below makes sure the target
  // really is inactive, so the test cannot pass for another reason.
  FsmOn("Door")->SendEvent("CLOSE");
  ASSERT_FALSE(DropOf("Door")->RaycasetValid);
  TestBagSlot* slot = AddSlot(Item());
  DragSlotTo(ScreenOf(kDoorWorld));

  EXPECT_EQ(StateOf("Door"), "Closed");
  ASSERT_EQ(BagItemDrops(), 1);
  EXPECT_FALSE(LastDropUsedUp());
  EXPECT_EQ(slot->m_Pile, 1);
}

TEST_F(LWItemDropTest, AMissingMachineIsReportedAndTheItemReturns) {
  // The object's only machine is called "Door", so the lookup of "Lock" must fail.
  AddDoor("Door", kDoorWorld, R"("fsmName": "Lock", "variableName": "itemId")");
  TestBagSlot* slot = AddSlot(Item());
  DragSlotTo(ScreenOf(kDoorWorld));

  EXPECT_THAT(LogLines(), Contains("Could not find FSM: Lock"));
  EXPECT_EQ(StateOf("Door"), "Wait") << "the event is not sent";
  ASSERT_EQ(BagItemDrops(), 1);
  EXPECT_FALSE(LastDropUsedUp()) << "the item is not used up";
  EXPECT_EQ(slot->m_Pile, 1);
}

TEST_F(LWItemDropTest, AMissingVariableIsReportedAndTheDropGoesOn) {
  // The machine is found but declares only itemId. Unlike a missing machine, this does not stop
  // the drop: the event is still sent.
  AddDoor("Door", kDoorWorld, R"("fsmName": "Door", "variableName": "keyId")");
  TestBagSlot* slot = AddSlot(Item());
  DragSlotTo(ScreenOf(kDoorWorld));

  EXPECT_THAT(LogLines(), Contains("Could not find variable: keyId"));
  EXPECT_EQ(StateOf("Door"), "Used");
  // isDeleteItem is left out of this door's parameters, so this also shows that an item is used up
  // by default.
  EXPECT_TRUE(LastDropUsedUp());
  EXPECT_EQ(slot->m_Pile, 0);
}

TEST_F(LWItemDropTest, EnteringAgainSubscribesOnceAndLeavingUnsubscribes) {
  AddDoor("Door", kDoorWorld, "");
  lockwise::LWItemDropComponent* drop = DropOf("Door");
  ASSERT_NE(drop, nullptr) << "the action adds the drop component";
  EXPECT_TRUE(drop->RaycasetValid);
  EXPECT_EQ(drop->OnDropHandle.size(), 1u);
  FsmOn("Door")->SendEvent("CLOSE");
  EXPECT_FALSE(drop->RaycasetValid);
  EXPECT_EQ(drop->OnDropHandle.size(), 0u);
  // Closed has no transition back, so the state is entered directly. Without the unsubscribe on
  // leaving, the count would now be 2 and one drop would be handled twice.
  ASSERT_TRUE(FsmOn("Door")->SwitchState("Wait"));
  EXPECT_EQ(drop->OnDropHandle.size(), 1u);
  // The second entry must reuse the existing drop component instead of adding another.
  EXPECT_EQ(Find("Door")->GetComponents<lockwise::LWItemDropComponent>().size(), 1u);
}

TEST_F(LWItemDropTest, ADestroyedMachineNoLongerHearsItsDropComponent) {
  AddDoor("Door", kDoorWorld, "");
  lockwise::LWItemDropComponent* drop = DropOf("Door");
  // Destroys only the machine component; the object and its drop component live on, so `drop`
  // remains valid. The frame that follows lets the destruction take effect before the handlers are
  // counted.
  engine::World::Get().Destroy(FsmOn("Door"));
  Frames(1);
  EXPECT_EQ(drop->OnDropHandle.size(), 0u);
  TestBagSlot* slot = AddSlot(Item());
  DragSlotTo(ScreenOf(kDoorWorld));  // must not reach the destroyed action
  // With no handler left to accept it, the item comes back: one drop event and a full pile.
  EXPECT_EQ(BagItemDrops(), 1);
  EXPECT_EQ(slot->m_Pile, 1);
}

}  // namespace
}  // namespace dragtest
