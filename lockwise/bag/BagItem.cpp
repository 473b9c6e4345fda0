/*
 * Shows one item kind with its icon and count, and starts a drag by building the dragged object
 * from the stored record. Init has to run before StartDrag, which reads that record for the prefab
 * path and the drag data. A drag does not change the count here: BagPanelCtrl answers the
 * "BagDragItem" event by calling SetPileNum and SetState on this slot.
 */
#include "lockwise/bag/BagItem.h"

#include <any>
#include <string>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/bag/atlas/LWAtlasManager.h"
#include "lockwise/drag/DragDataInfo.h"
#include "lockwise/drag/DragEntryComponent.h"
#include "lockwise/drag/LWItemDragDataObject.h"
#include "lockwise/drag/LWItemDragTriggerBase.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWHelpUtils.h"

namespace lockwise {

void BagItem::Init(BagItemVo vo) {
  m_Vo = std::move(vo);
  if (engine::Image* image = m_Image.Get()) {
    // Reads m_Vo, not vo, whose contents were moved away above.
    std::shared_ptr<engine::Sprite> icon = LWAtlasManager::SP()->GetSprite(m_Vo.IconUrl);
    // An image without a sprite would fill its rectangle with its colour.
    image->SetEnabled(icon != nullptr);
    // Comes after the null test, since the move empties icon.
    image->SetSprite(std::move(icon));
  }
  SetPileNum(1);
}

void BagItem::SetPileNum(int value) {
  m_PileNum = value < 0 ? 0 : value;
  if (engine::Text* text = m_NumTxt.Get()) {
    // A pile of 1 or 0 hides the number's object, so its old text may stay as it is.
    const bool shown = m_PileNum > 1;
    if (shown) text->SetText(std::to_string(m_PileNum));
    text->gameObject()->SetActive(shown);
  }
}

void BagItem::Destroy() { engine::World::Get().Destroy(gameObject()); }

std::shared_ptr<DragDataInfo> BagItem::StartDrag() {
  const std::string path = m_Vo.CustomPrefab.empty() ? std::string(DragItemTemplatePath) : m_Vo.CustomPrefab;
  engine::GameObject* dragged = engine::Instantiate(path);
  DragEntryComponent* entry = dragged ? dragged->GetComponent<DragEntryComponent>() : nullptr;
  if (!entry) {
    if (dragged) {
      // The unusable object is destroyed again and no event is raised, so the pile keeps its item.
      engine::log::Error("BagItem " + std::to_string(m_Vo.ID) + ": \"" + path +
                         "\" has no DragEntryComponent");
      engine::World::Get().Destroy(dragged);
    }
    return nullptr;
  }
  entry->BeginDrag(std::any(m_Vo));
  if (engine::RectTransform* layer = LWHelpUtils::ItemDragLayer())
    dragged->transform()->SetParent(layer, false);

  auto drag = std::make_shared<DragDataInfo>();
  drag->DragEntry = entry;
  drag->Data = std::make_shared<LWItemDragDataObject>(LWItemDragDataObject{m_Vo, false});
  // The argument is stored as a BagItem*, the exact type BagPanelCtrl casts it back to.
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(LWEvent::BagDragItem, {std::any(this)});
  return drag;
}

}  // namespace lockwise
