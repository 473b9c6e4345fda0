#pragma once
// Freezes targetObject on the first frame of stateName (LWAnimatorStop with
// the time fixed at 0). Finishes.

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {
class Animator;
}

namespace lockwise {

class LWAnimatorStopStart : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault targetObject;
  engine::FsmString stateName = engine::FsmString::None();
  engine::FsmInt layer = engine::FsmInt::None();

  void OnEnter() override;

 private:
  engine::Ref<engine::Animator> m_animator;
};

}  // namespace lockwise
