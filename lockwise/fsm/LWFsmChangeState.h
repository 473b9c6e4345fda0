#pragma once
// Moves another machine to a state (LWHelpUtils::ChangeFSMState), then
// finishes. Without a machine it only finishes.

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {
class Fsm;
}

namespace lockwise {

class LWFsmChangeState : public engine::FsmStateAction {
 public:
  engine::Ref<engine::Fsm> FsmComponent;
  engine::FsmString StateName;

  void OnEnter() override;
};

}  // namespace lockwise
