#pragma once
// State-machine action: with On, blurs the screen around targetObject's
// position (BlurCtrl::Point); without, switches the blur off
// (BlurCtrl::ReturnDefualt). Then finishes.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class VelBlur : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault targetObject;
  engine::FsmBool On = true;

  void Reset() override;
  void OnEnter() override;
};

}  // namespace lockwise
