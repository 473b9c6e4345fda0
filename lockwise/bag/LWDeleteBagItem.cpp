/*
 * Checks its item id on validation and, on enter, sends the id and the delete-all flag to
 * BagPanelCtrl as an event, then finishes without waiting for a result.
 */
#include "lockwise/bag/LWDeleteBagItem.h"

#include <any>

#include "framework/events/TBEventManager.h"
#include "lockwise/bag/BagItemIds.h"
#include "lockwise/fsm/LWEvent.h"

namespace lockwise {

engine::Status LWDeleteBagItem::Validate() const { return CheckItemId("itemID", itemID); }

void LWDeleteBagItem::OnEnter() {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(LWEvent::DeleteItem, {std::any(itemID.Value()), std::any(deleteAll.Value())});
  Finish();
}

}  // namespace lockwise
