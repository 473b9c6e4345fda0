/*
 * Sends an event immediately or queues it with the machine and polls until it is no longer
 * pending.
 */
#include "engine/fsm/actions/SendEvent.h"

namespace engine {

void SendEvent::Reset() {
  eventTarget = FsmEventTarget::Self();
  sendEvent = FsmEvent::None();
  delay = 0.0f;
}

void SendEvent::OnEnter() {
  m_pending = 0;
  if (sendEvent.IsNone()) {
    Finish();
    return;
  }
  if (delay.Value() < 1e-4f) {
    // Finished before sending, since the event may make the machine leave this state.
    Finish();
    Fsm()->SendEventTo(eventTarget, sendEvent.id());
    return;
  }
  m_pending = Fsm()->SendEventTo(eventTarget, sendEvent.id(), delay.Value());
}

void SendEvent::OnUpdate() {
  if (!Fsm()->IsDelayedPending(m_pending)) Finish();
}

}  // namespace engine
