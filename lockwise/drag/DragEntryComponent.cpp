/*
 * Turns destruction or lost focus into CancelDrag, but only while DragManager has this entry's
 * m_inDrag set.
 */
#include "lockwise/drag/DragEntryComponent.h"

#include "lockwise/drag/DragManager.h"

namespace lockwise {

void DragEntryComponent::OnDestroy() {
  if (m_inDrag) DragManager::SP()->CancelDrag(this);
}

void DragEntryComponent::OnApplicationFocus(bool focused) {
  if (!focused && m_inDrag) DragManager::SP()->CancelDrag(this);
}

}  // namespace lockwise
