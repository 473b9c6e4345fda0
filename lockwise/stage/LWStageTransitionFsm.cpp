/*
 * Splits a stage change in two: Transform records the stage and switches the machine, and
 * TransformMiddle later moves the camera and updates the buttons.
 */
#include "lockwise/stage/LWStageTransitionFsm.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"

namespace lockwise {

void LWStageTransitionFsm::init() { m_FsmComponent = gameObject()->GetComponent<engine::Fsm>(); }

bool LWStageTransitionFsm::transformLogic() {
  if (engine::Fsm* f = m_FsmComponent.Get()) f->SwitchState(kStartState);
  return false;
}

void LWStageTransitionFsm::TransformMiddle() {
  updateCamera();
  updateGUIStageBtn();
}

}  // namespace lockwise
