/*
 * Asks the sibling IDrag for a drag record and hands it to DragManager, one drag at a time.
 */
#include "lockwise/drag/DragComponent.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/drag/IDrag.h"

namespace lockwise {

void DragComponent::Start() {
  m_IDrag = GetComponent<IDrag>();
  // A raw interface pointer cannot show that its object died; this Ref to the same component can.
  m_IDragComponent = dynamic_cast<engine::Component*>(m_IDrag);
}

bool DragComponent::startDrag() {
  DragManager* manager = DragManager::SP();
  IDrag* source = iDrag();
  if (!source || manager->IsDragging()) return false;
  std::shared_ptr<DragDataInfo> drag = source->StartDrag();
  if (!drag) return false;
  manager->StartDrag(std::move(drag));
  // The manager drops a record whose DragEntry is gone, so the result is read back.
  return manager->IsDragging();
}

}  // namespace lockwise
