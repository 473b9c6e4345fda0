/*
 * Clears the restart flag in Awake, so entering the state has nothing left to do but finish.
 */
#include "lockwise/fsm/LWInitState.h"

#include "engine/fsm/Fsm.h"

namespace lockwise {

void LWInitState::Awake() {
  if (engine::Fsm* fsm = Fsm()) fsm->SetRestartOnEnable(false);
}

void LWInitState::OnEnter() { Finish(); }

}  // namespace lockwise
