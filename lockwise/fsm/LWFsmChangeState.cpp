/*
 * Delegates the switch to LWHelpUtils::ChangeFSMState, which also handles a machine that has not
 * started yet.
 */
#include "lockwise/fsm/LWFsmChangeState.h"

#include "engine/fsm/Fsm.h"
#include "lockwise/fsm/LWHelpUtils.h"

namespace lockwise {

void LWFsmChangeState::OnEnter() {
  if (engine::Fsm* fsm = FsmComponent.Get()) LWHelpUtils::ChangeFSMState(fsm, StateName.Value());
  Finish();
}

}  // namespace lockwise
