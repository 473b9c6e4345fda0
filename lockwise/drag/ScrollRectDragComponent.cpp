#include "lockwise/drag/ScrollRectDragComponent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/ui/ScrollRect.h"

namespace lockwise {

void ScrollRectDragComponent::Start() {
  DragComponent::Start();
  if (engine::GameObject* parent = gameObject()->parent())
    m_ScrollRect = parent->GetComponentInParent<engine::ScrollRect>();
}

void ScrollRectDragComponent::OnBeginDrag(engine::PointerEventData& data) {
  m_OffsetNum = data.position.y;
  if (engine::ScrollRect* list = m_ScrollRect.Get()) list->OnBeginDrag(data);
}

void ScrollRectDragComponent::OnDrag(engine::PointerEventData& data) {
  // Only the primary button drags items (the manager follows no other); while
  // another drag is in progress the pull only scrolls.
  if (data.button == engine::InputButton::Left && std::fabs(m_OffsetNum - data.position.y) >= m_Threshold &&
      startDrag()) {
    // The list lets go of the pointer as if it had lifted, so that it does
    // not stay held past its edges; then nobody hears this pointer's drag.
    if (engine::ScrollRect* list = m_ScrollRect.Get()) list->OnEndDrag(data);
    data.pointerDrag = nullptr;
    return;
  }
  if (engine::ScrollRect* list = m_ScrollRect.Get()) list->OnDrag(data);
}

void ScrollRectDragComponent::OnEndDrag(engine::PointerEventData& data) {
  if (engine::ScrollRect* list = m_ScrollRect.Get()) list->OnEndDrag(data);
}

}  // namespace lockwise
