#pragma once
// Sets gameObject's local scale to `vector`; x, y and z, when not none,
// replace single axes (of `vector`, or of the current scale).

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetScale : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmVector3 vector = FsmVector3::None();
  FsmFloat x = FsmFloat::None();
  FsmFloat y = FsmFloat::None();
  FsmFloat z = FsmFloat::None();
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Apply();
};

}  // namespace engine
