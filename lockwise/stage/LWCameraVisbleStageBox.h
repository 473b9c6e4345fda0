#pragma once
// Shows or hides the HUD's stage-button box for the level script's own
// reason (mask 2), independent of stage switches; then finishes.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWCameraVisbleStageBox : public engine::FsmStateAction {
 public:
  engine::FsmBool Visble = true;

  void OnEnter() override;
};

}  // namespace lockwise
