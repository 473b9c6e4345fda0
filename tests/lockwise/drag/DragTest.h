#pragma once
// Test bed for drag and drop through the real paths: the director's input
// module and 2D raycaster, the persistent UI canvas with a drag layer and a
// bag strip (a scroll list of slots, each a test drag source with a
// ScrollRectDragComponent that makes the "DragItem" prefab), scene objects
// with state machines as drop targets, and injected touches.
//
// Screen 320 x 568: the UI canvas is 640 x 1136 units (0.5 px each), the
// main camera sees 50 px per world unit around (0, 0).

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "lockwise/drag/DragDataInfo.h"
#include "lockwise/drag/IDrag.h"
#include "lockwise/fsm/LWSceneTest.h"
#include "lockwise/records/BagItemVo.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace lockwise {
class LWItemDragEntry;
}

namespace dragtest {

// A bag slot as the bag makes it: a drag takes one item off its pile and
// makes the dragged item; "BagItemDrop" with false puts it back.
class TestBagSlot : public engine::Component, public lockwise::IDrag {
 public:
  lockwise::BagItemVo m_Vo;
  engine::Ref<engine::RectTransform> m_Layer;
  int m_Pile = 1;
  int m_Drags = 0;

  std::shared_ptr<lockwise::DragDataInfo> StartDrag() override;

 protected:
  void OnDestroy() override;
};

class DragTest : public lwtest::LWSceneTest {
 protected:
  // Slot centre in canvas units; the door's centre in world units.
  static constexpr engine::Vec2 kSlotCanvas{-150, -450};
  static constexpr engine::Vec3 kDoorWorld{0, 2, 0};

  void SetUp() override;

  // The item 7 ("Key"), usable on `target`, with trigger areas `triggers`.
  static lockwise::BagItemVo Item(std::vector<std::string> targets = {"Door"},
                                  std::vector<std::string> triggers = {});
  // A slot of the bag strip holding `vo`.
  TestBagSlot* AddSlot(const lockwise::BagItemVo& vo, engine::Vec2 canvasPos = kSlotCanvas);
  // A scene object `name` at `pos` with a 2 x 2 collider and a machine "Door"
  // (int variable itemId): Wait (LWItemDrop ...) -USED-> Used, and
  // Wait -CLOSE-> Closed.
  void AddDoor(const std::string& name, engine::Vec3 pos, const std::string& dropParams);

  static engine::Vec2 CanvasToScreen(engine::Vec2 canvas) {
    return {160.0f + canvas.x * 0.5f, 284.0f + canvas.y * 0.5f};
  }
  engine::Vec2 SlotScreen() const { return CanvasToScreen(kSlotCanvas); }

  void Press(engine::Vec2 at, int finger = 0);
  void MoveTo(engine::Vec2 at, int finger = 0);
  void Release(engine::Vec2 at, int finger = 0);
  // Press on the slot, a small pull that begins the drag, then a pull of
  // `pull` pixels up (and `sideways` across) from where the drag began.
  void PullFromSlot(float pull, float sideways = 0, int finger = 0);
  // PullFromSlot far enough to detach, then to `at`, and release there.
  void DragSlotTo(engine::Vec2 at);

  int BagItemDrops() const { return static_cast<int>(RaisedOf("BagItemDrop").size()); }
  bool LastDropUsedUp() const;
  lockwise::LWItemDragEntry* DraggedItem() const;
  int DraggedItemCount() const;
  bool Dragging() const;

  engine::Ref<engine::RectTransform> m_dragLayer;
  engine::Ref<engine::ScrollRect> m_list;
  engine::Ref<engine::RectTransform> m_content;
  engine::Vec2 m_finger;
};

}  // namespace dragtest
