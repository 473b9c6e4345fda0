#include "lockwise/drag/LWItemDragEntry.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"
#include "lockwise/drag/DragDataInfo.h"
#include "lockwise/drag/LWItemDragDataObject.h"
#include "lockwise/fsm/LWEvent.h"

namespace lockwise {

void LWItemDragEntry::BeginDrag(const std::any& data) {
  const auto* vo = std::any_cast<BagItemVo>(&data);
  engine::Image* image = GetComponent<engine::Image>();
  if (!vo || !image) return;
  image->SetSprite(LWAtlasManager::SP()->GetSprite(vo->IconUrl));
  image->SetNativeSize();
}

// Only a target that accepted the item can have marked it used up, so
// isDrop itself is not passed on.
void LWItemDragEntry::OnDrop(bool /*isDrop*/, DragDataInfo& drag) {
  const auto* item = std::any_cast<std::shared_ptr<LWItemDragDataObject>>(&drag.Data);
  const bool used = item && *item && (*item)->IsDelete;
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(LWEvent::BagItemDrop, {std::any(used)});
  ForceDestroy();
}

void LWItemDragEntry::ForceDestroy() { engine::World::Get().Destroy(gameObject()); }

}  // namespace lockwise
