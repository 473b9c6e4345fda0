#pragma once
// A drag source inside a scrolling list (a bag slot): a vertical pull of
// m_Threshold screen pixels from where the drag began starts an item drag;
// anything less is passed on to the nearest scroll list among the parents.
// Once the item detaches, neither this component nor the list hears from
// that pointer again until it lifts.

#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "lockwise/drag/DragComponent.h"

namespace engine {
class ScrollRect;
}

namespace lockwise {

class ScrollRectDragComponent : public DragComponent,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
 public:
  float m_Threshold = 55;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::ScrollRect> m_ScrollRect;
  float m_OffsetNum = 0;
};

}  // namespace lockwise
