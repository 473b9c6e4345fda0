// Drags that end without a verdict: the level ends, the scene goes away,
// the application loses focus, the touch is cancelled, another drag takes
// over, or the pointer is a plain mouse. The item is never lost or doubled.

#include "engine/content/Prefabs.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/Camera.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/drag/DragTest.h"
#include "lockwise/drag/LWItemDragDataObject.h"
#include "lockwise/drag/LWItemDragEntry.h"

namespace dragtest {
namespace {

using lockwise::DragManager;

class DragCancelTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    if (HasFatalFailure()) return;
    AddDoor("Door", kDoorWorld, "");
    slot = AddSlot(Item());
    PullFromSlot(60);
    ASSERT_TRUE(Dragging());
    ASSERT_EQ(slot->m_Pile, 0);
  }
  // The item is back in its slot exactly once and nothing is dragged.
  void ExpectReturnedOnce() {
    EXPECT_EQ(BagItemDrops(), 1);
    EXPECT_FALSE(LastDropUsedUp());
    EXPECT_EQ(slot->m_Pile, 1);
    EXPECT_EQ(DraggedItem(), nullptr);
    EXPECT_FALSE(Dragging());
  }

  TestBagSlot* slot = nullptr;
};

TEST_F(DragCancelTest, ForceDestroyRemovesTheItemWithoutABagItemDrop) {
  DragManager::SP()->ForceDestroy();
  Frames(1);
  EXPECT_EQ(DraggedItem(), nullptr);
  EXPECT_FALSE(Dragging());
  Release(ScreenOf(kDoorWorld));
  EXPECT_EQ(BagItemDrops(), 0);
  EXPECT_EQ(StateOf("Door"), "Wait");
}

TEST_F(DragCancelTest, ASceneLoadThatDestroysTheItemReturnsItOnce) {
  // The dragged object lives in the scene, as under the level's screen.
  engine::GameObject* sceneLayer = engine::GameObject::CreateUI("SceneLayer");
  DraggedItem()->transform()->SetParent(sceneLayer->transform(), false);
  engine::SceneManager::LoadScene("LWRoom");
  Frames(2);
  ExpectReturnedOnce();
  Release(m_finger);
  EXPECT_EQ(BagItemDrops(), 1);
}

TEST_F(DragCancelTest, AnItemDestroyedByOthersReturnsOnce) {
  engine::World::Get().Destroy(DraggedItem()->gameObject());
  Frames(1);
  ExpectReturnedOnce();
  Release(ScreenOf(kDoorWorld));
  EXPECT_EQ(BagItemDrops(), 1);
  EXPECT_EQ(StateOf("Door"), "Wait");
}

TEST_F(DragCancelTest, LosingFocusReturnsTheItemOnce) {
  m_engine->backend().PostAppEvent({engine::AppEvent::Focus, false});
  Frames(1);
  ExpectReturnedOnce();
  m_engine->backend().PostAppEvent({engine::AppEvent::Focus, true});
  MoveTo(ScreenOf(kDoorWorld));
  Release(ScreenOf(kDoorWorld));
  EXPECT_EQ(BagItemDrops(), 1);
  EXPECT_EQ(StateOf("Door"), "Wait");
}

TEST_F(DragCancelTest, ACancelledTouchReturnsTheItemEvenOverATarget) {
  MoveTo(ScreenOf(kDoorWorld));
  engine::Input::InjectTouch(0, engine::TouchPhase::Canceled, ScreenOf(kDoorWorld));
  Frames(2);
  ExpectReturnedOnce();
  EXPECT_EQ(StateOf("Door"), "Wait");
}

// Drag sources never start a second drag (see ScrollRectDragTest); a record
// handed to the manager directly replaces the drag in progress, which goes
// back as a return rather than being left behind.
TEST_F(DragCancelTest, ASecondStartDragReturnsTheFirstItem) {
  engine::GameObject* go = engine::Instantiate("DragItem", m_dragLayer.Get());
  ASSERT_NE(go, nullptr);
  auto drag = std::make_shared<lockwise::DragDataInfo>();
  drag->DragEntry = go->GetComponent<lockwise::LWItemDragEntry>();
  drag->Data =
      std::make_shared<lockwise::LWItemDragDataObject>(lockwise::LWItemDragDataObject{Item(), false});
  DragManager::SP()->StartDrag(drag);
  Frames(1);
  EXPECT_EQ(slot->m_Pile, 1) << "the first item went back";
  EXPECT_EQ(BagItemDrops(), 1);
  EXPECT_EQ(DraggedItemCount(), 1) << "the first dragged object is gone";
  ASSERT_TRUE(Dragging());
  EXPECT_EQ(DragManager::SP()->current(), drag.get());

  MoveTo(ScreenOf(kDoorWorld));
  Release(ScreenOf(kDoorWorld));
  EXPECT_EQ(BagItemDrops(), 2);
  EXPECT_TRUE(LastDropUsedUp()) << "the second item was dropped on the door";
  EXPECT_EQ(slot->m_Pile, 1);
  EXPECT_EQ(StateOf("Door"), "Used");
}

}  // namespace
}  // namespace dragtest
