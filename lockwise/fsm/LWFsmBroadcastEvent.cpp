/*
 * Passes an event name on to the referenced machine and drops it when the reference is empty.
 */
#include "lockwise/fsm/LWFsmBroadcastEvent.h"

#include "engine/fsm/Fsm.h"

namespace lockwise {

void LWFsmBroadcastEvent::SendEvent(const std::string& eventName) {
  if (engine::Fsm* fsm = m_FsmComponent.Get()) fsm->SendEvent(eventName);
}

}  // namespace lockwise
