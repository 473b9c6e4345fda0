// The dragged item (a UI object under the screen-space-camera canvas) meets
// trigger areas of the scene (colliders on world objects) and plays its
// enter and exit animations, counting overlapping areas once.

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "lockwise/drag/DragTest.h"
#include "lockwise/drag/LWItemDragEntry.h"
#include "lockwise/drag/LWItemDragTriggerAnimate.h"

namespace dragtest {
namespace {

class DragTriggerTest : public DragTest {
 protected:
  // Two 2 x 2 areas overlapping between x -0.5 and 0.5 at y 2, and a third
  // the item does not list.
  void AddAreas() {
    const engine::Status s = Load(R"({"objects": [
      {"name": "AreaA", "position": [-0.5, 2, 0], "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
      {"name": "AreaB", "position": [0.5, 2, 0], "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
      {"name": "AreaC", "position": [0, -1.5, 0], "components": [{"type": "BoxCollider2D", "size": [2, 1]}]}
    ]})");
    ASSERT_TRUE(s.ok()) << s.message();
  }
  // Moves the finger so the item's centre is at the world point, then lets
  // the next physics step see it.
  void ItemTo(engine::Vec3 world) {
    MoveTo(ScreenOf(world));
    Frames(1);
  }
  lockwise::LWItemDragTriggerAnimate* Trigger() const {
    return DraggedItem()->GetComponent<lockwise::LWItemDragTriggerAnimate>();
  }
  engine::Animator* AnimatorOf() const { return DraggedItem()->GetComponent<engine::Animator>(); }
  bool InState(const char* state) const { return AnimatorOf()->GetCurrentState(0).name == state; }
};

TEST_F(DragTriggerTest, OverlappingAreasPlayOneEnterAndTheExitAfterLeavingTheLast) {
  AddAreas();
  AddSlot(Item({"Door"}, {"AreaA", "AreaB"}));
  PullFromSlot(60);
  ASSERT_NE(DraggedItem(), nullptr);
  ASSERT_NE(AnimatorOf(), nullptr);
  EXPECT_TRUE(InState("Idle"));

  ItemTo({-1.3f, 2, 0});  // inside A only
  EXPECT_EQ(Trigger()->count(), 1);
  EXPECT_TRUE(InState("Enter"));
  AnimatorOf()->Play("Idle");  // so that a second enter would show

  ItemTo({0, 2, 0});  // inside both
  EXPECT_EQ(Trigger()->count(), 2);
  EXPECT_TRUE(InState("Idle")) << "entering the second area plays no enter animation";

  ItemTo({1.3f, 2, 0});  // left A, still in B
  EXPECT_EQ(Trigger()->count(), 1);
  EXPECT_TRUE(InState("Idle")) << "no exit animation while inside B";

  ItemTo({1.3f, 0, 0});  // left B
  EXPECT_EQ(Trigger()->count(), 0);
  EXPECT_TRUE(InState("Exit"));

  ItemTo({0, -1.5f, 0});  // an area the item does not list
  EXPECT_EQ(Trigger()->count(), 0);
  Release(m_finger);
}

TEST_F(DragTriggerTest, AnItemWithoutTriggersNeverAnimates) {
  AddAreas();
  AddSlot(Item({"Door"}, {}));
  PullFromSlot(60);
  ASSERT_NE(DraggedItem(), nullptr);
  for (engine::Vec3 at : {engine::Vec3{-1.3f, 2, 0}, engine::Vec3{0, 2, 0}, engine::Vec3{1.3f, 0, 0}}) {
    ItemTo(at);
    EXPECT_EQ(Trigger()->count(), 0);
    EXPECT_TRUE(InState("Idle"));
  }
  Release(m_finger);
}

TEST_F(DragTriggerTest, TheItemsTriggerColliderDoesNotHideTheTargetUnderTheFinger) {
  // Behind the canvas plane (z 90), so the item's collider is nearer the camera.
  AddDoor("Door", {kDoorWorld.x, kDoorWorld.y, 95}, "");
  AddSlot(Item({"Door"}, {"Door"}));
  PullFromSlot(60);
  ItemTo(kDoorWorld);
  EXPECT_EQ(Trigger()->count(), 1) << "the item touches the door";
  Release(m_finger);
  EXPECT_EQ(StateOf("Door"), "Used") << "the door, not the item, was under the finger";
}

}  // namespace
}  // namespace dragtest
