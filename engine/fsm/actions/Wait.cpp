/*
 * Adds up frame times until the wanted duration is reached.
 */
#include "engine/fsm/actions/Wait.h"

#include "engine/time/Time.h"

namespace engine {

void Wait::Reset() {
  time = 1.0f;
  finishEvent = FsmEvent::None();
  realTime = false;
}

void Wait::OnEnter() {
  m_elapsed = 0;
  if (time.Value() <= 0) {
    Finish();
    SendEvent(finishEvent);
  }
}

void Wait::OnUpdate() {
  m_elapsed += realTime.Value() ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The margin absorbs float rounding, so a sum just short of the duration does not cost another
  // frame.
  if (m_elapsed + 1e-5f >= time.Value()) {
    Finish();
    SendEvent(finishEvent);
  }
}

}  // namespace engine
