#include "engine/fsm/actions/NextFrameEvent.h"

#include "engine/time/Time.h"

namespace engine {

void NextFrameEvent::OnEnter() { m_enteredFrame = Time::frameCount(); }

void NextFrameEvent::OnUpdate() {
  // The state may have been entered earlier in this frame's update.
  if (Time::frameCount() <= m_enteredFrame) return;
  Finish();
  SendEvent(sendEvent);
}

}  // namespace engine
