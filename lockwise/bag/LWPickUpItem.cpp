/*
 * Raises the pickup of one item, either on entering the state or on each tap of the owning object.
 * Both paths end in raisePickUp; the tap path runs through a handler that Listen adds and that
 * OnExit or the destructor removes. m_subscribed records whether that handler is in place.
 */
#include "lockwise/bag/LWPickUpItem.h"

#include <any>

#include "engine/core/GameObject.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/bag/BagItemIds.h"
#include "lockwise/fsm/LWEvent.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace lockwise {

using Tamber::TBEventTriggerListener;

namespace {
TBEventTriggerListener::VoidDelegate1::Handler handlerOf(LWPickUpItem* action) {
  return TBEventTriggerListener::VoidDelegate1::Handler::Bind<&LWPickUpItem::OnClick>(action);
}
}  // namespace

// The listener may outlive the machine; it must not call a dead action.
LWPickUpItem::~LWPickUpItem() { Unsubscribe(); }

engine::Status LWPickUpItem::Validate() const { return CheckItemId("ItemID", ItemID); }

void LWPickUpItem::OnEnter() {
  if (IsExecute.Value()) {
    raisePickUp();
    Finish();
    return;
  }
  Listen();
  // Finishing does not end the listening: the handler stays until OnExit, so taps still count.
  Finish();
}

void LWPickUpItem::Rearm() {
  if (!IsExecute.Value()) Listen();
}

void LWPickUpItem::Listen() {
  if (!m_EventListener)
    if (engine::GameObject* owner = Owner()) m_EventListener = TBEventTriggerListener::Get(owner);
  if (TBEventTriggerListener* l = m_EventListener.Get()) {
    l->RaycasetValid = true;
    // If Rearm follows OnEnter without an OnExit between, a second handler would raise one tap
    // twice.
    Unsubscribe();
    l->OnClick.Add(handlerOf(this));
    m_subscribed = true;
  }
}

void LWPickUpItem::OnExit() {
  if (!m_EventListener) return;
  m_EventListener->RaycasetValid = false;
  Unsubscribe();
}

void LWPickUpItem::Unsubscribe() {
  if (!m_subscribed) return;
  m_subscribed = false;
  if (TBEventTriggerListener* l = m_EventListener.Get()) l->OnClick.Remove(handlerOf(this));
}

void LWPickUpItem::OnClick(engine::GameObject*, engine::PointerEventData&) {
  // Raised first, because PickUpEvent may move the machine out of this state.
  raisePickUp();
  SendEvent(PickUpEvent);
}

void LWPickUpItem::raisePickUp() const {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(LWEvent::PickUpItem, {std::any(ItemID.Value())});
}

}  // namespace lockwise
