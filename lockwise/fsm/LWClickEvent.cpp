#include "lockwise/fsm/LWClickEvent.h"

#include "engine/core/GameObject.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace lockwise {

using Tamber::TBEventTriggerListener;

namespace {
TBEventTriggerListener::VoidDelegate1::Handler handlerOf(LWClickEvent* action) {
  return TBEventTriggerListener::VoidDelegate1::Handler::Bind<&LWClickEvent::OnClick>(action);
}
}  // namespace

// The listener may outlive the machine (a machine component destroyed on
// its own); it must not keep calling a dead action.
LWClickEvent::~LWClickEvent() { Unsubscribe(); }

void LWClickEvent::OnEnter() {
  Listen();
  Finish();
}

void LWClickEvent::Listen() {
  if (!m_EventListener)
    if (engine::GameObject* owner = Owner()) m_EventListener = TBEventTriggerListener::Get(owner);
  if (TBEventTriggerListener* l = m_EventListener.Get()) {
    l->RaycasetValid = true;
    Unsubscribe();  // never twice, whatever the order of hooks was
    l->OnClick.Add(handlerOf(this));
    m_subscribed = true;
  }
}

void LWClickEvent::OnExit() {
  if (TBEventTriggerListener* l = m_EventListener.Get()) l->RaycasetValid = false;
  Unsubscribe();
}

void LWClickEvent::Unsubscribe() {
  if (!m_subscribed) return;
  m_subscribed = false;
  if (TBEventTriggerListener* l = m_EventListener.Get()) l->OnClick.Remove(handlerOf(this));
}

void LWClickEvent::OnClick(engine::GameObject*, engine::PointerEventData&) { SendEvent(EventTarget, Event); }

}  // namespace lockwise
