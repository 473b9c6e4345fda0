#pragma once
// Asks the level to move to stage `Stage` ("ChangeStage" with 0 and the
// absolute stage), then finishes.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWSetStage : public engine::FsmStateAction {
 public:
  engine::FsmInt Stage = 1;

  void OnEnter() override;
};

}  // namespace lockwise
