// Dragging with a mouse: presented as finger 0 (the desktop default) it drags
// and drops like a finger; a plain mouse without touches only moves the item.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/BaseInput.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/drag/DragTest.h"
#include "lockwise/drag/LWItemDragEntry.h"
#include "widgets/input/TBInputModule.h"

namespace dragtest {
namespace {

using engine::Input;

// These tests inject mouse presses, moves and releases into the engine input, stepping one frame
// after each so the drag code handles them one at a time. Each drag starts on a bag slot, makes a
// small move and then a longer one, and ends over a door. Results are read from the slot's
// counters, the door's state and the dragged item's position projected back to the screen. One
// test runs with the mouse presented as a touch, the other switches touches off altogether.
class MouseDragTest : public DragTest {
 protected:
  void Mouse(engine::Vec2 at, bool down) {
    Input::InjectMouseButton(0, down, at);
    Frames(1);
  }
  void MouseTo(engine::Vec2 at) {
    Input::InjectMouseMove(at);
    Frames(1);
  }
  engine::Vec2 ItemScreen() const {
    const engine::Vec3 s = camera->WorldToScreenPoint(DraggedItem()->transform()->position());
    return {s.x, s.y};
  }
};

TEST_F(MouseDragTest, TheLeftButtonDragsAndDropsAsFingerZero) {
  ASSERT_TRUE(Input::mouseAsTouch());
  AddDoor("Door", kDoorWorld, "");
  TestBagSlot* slot = AddSlot(Item());
  const engine::Vec2 start = SlotScreen();
  Mouse(start, true);
  MouseTo({start.x, start.y + 12});
  // 80 px up is well past the 55 px pull at which ScrollRectDragTest sees an item detach.
  MouseTo({start.x, start.y + 80});
  ASSERT_TRUE(Dragging());
  MouseTo(ScreenOf(kDoorWorld));
  Mouse(ScreenOf(kDoorWorld), false);
  Frames(1);
  EXPECT_EQ(StateOf("Door"), "Used");
  EXPECT_EQ(BagItemDrops(), 1);
  EXPECT_TRUE(LastDropUsedUp());
  // The pile stays empty because the door used the item up; a drop that nothing accepts puts it
  // back.
  EXPECT_EQ(slot->m_Pile, 0);
}

TEST_F(MouseDragTest, APlainMouseDetachesWithTheLeftButtonMovesTheItemWhileHeldButNeverDrops) {
  AddDoor("Door", kDoorWorld, "");
  TestBagSlot* slot = AddSlot(Item());
  // Both switches are needed: the first stops the mouse from posing as a finger, the second makes
  // the module's input report no touch support.
  Input::SetMouseAsTouch(false);
  module->input().SetTouchSupported(false);
  const engine::Vec2 start = SlotScreen();
  // Button 1 goes first to show that its pull detaches nothing. It is released inside the loop,
  // while button 0 stays down for the moves that follow.
  for (int button : {1, 0}) {
    Input::InjectMouseButton(button, true, start);
    Frames(1);
    MouseTo({start.x, start.y + 12});
    MouseTo({start.x, start.y + 80});
    EXPECT_EQ(Dragging(), button == 0) << "button " << button;
    if (button == 1) {
      Input::InjectMouseButton(1, false, {start.x, start.y + 80});
      Frames(1);
    }
  }
  ASSERT_EQ(slot->m_Drags, 1);

  const engine::Vec2 door = ScreenOf(kDoorWorld);
  MouseTo(door);
  EXPECT_NEAR(ItemScreen().x, door.x, 0.01f) << "follows while the button is held";
  EXPECT_NEAR(ItemScreen().y, door.y, 0.01f);
  Mouse(door, false);
  // The pointer goes 50 px further right after the release, so an item that still followed would
  // miss door.x by 50.
  MouseTo({door.x + 50, door.y});
  EXPECT_NEAR(ItemScreen().x, door.x, 0.01f) << "stays put while the button is up";
  EXPECT_TRUE(Dragging()) << "no drop is detected without touches";
  EXPECT_EQ(BagItemDrops(), 0);
  EXPECT_EQ(StateOf("Door"), "Wait");

  // Releasing the button did not end this drag, so it has to be ended explicitly.
  lockwise::DragManager::SP()->ForceDestroy();
  Frames(1);
  EXPECT_EQ(DraggedItem(), nullptr);
  // Clears the forced value set above.
  module->input().SetTouchSupported(std::nullopt);
}

}  // namespace
}  // namespace dragtest
