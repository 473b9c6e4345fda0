#include "lockwise/fsm/LWAnimatorEventToState.h"

#include "engine/fsm/Fsm.h"
#include "lockwise/fsm/LWHelpUtils.h"

namespace lockwise {

bool LWAnimatorEventToState::OnEvent(engine::FsmEventId event) {
  const std::string& listened = listenerEvent.Value();
  if (listened.empty() || listened != event.name()) return false;
  // Without a machine it does nothing, and the event goes on as usual.
  engine::Fsm* fsm = FsmComponent.Get();
  if (!fsm) return false;
  LWHelpUtils::ChangeFSMState(fsm, StateName.Value());
  return eatEvents.Value();
}

}  // namespace lockwise
