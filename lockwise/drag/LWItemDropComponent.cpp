/*
 * Accepts an item by the object's exact name and forwards the drop to the OnDropHandle
 * subscribers.
 */
#include "lockwise/drag/LWItemDropComponent.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "lockwise/drag/DragDataInfo.h"
#include "lockwise/drag/LWItemDragDataObject.h"

namespace lockwise {

bool LWItemDropComponent::DropJudge(DragDataInfo& drag) {
  // The pointer form of any_cast gives null for other data instead of throwing, so foreign drags
  // are refused.
  const auto* item = std::any_cast<std::shared_ptr<LWItemDragDataObject>>(&drag.Data);
  if (!item || !*item) return false;
  const std::vector<std::string>& targets = (*item)->Vo.UseTarget;
  return std::find(targets.begin(), targets.end(), gameObject()->name()) != targets.end();
}

void LWItemDropComponent::OnDrop(DragDataInfo& drag) { OnDropHandle.Invoke(drag); }

}  // namespace lockwise
