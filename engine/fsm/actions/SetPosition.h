#pragma once
// Moves gameObject to `vector`; x, y and z, when not none, replace single
// coordinates (of `vector`, or of the current position when vector is none).
// local: relative to the parent (default), else in world space.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetPosition : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmVector3 vector = FsmVector3::None();
  FsmFloat x = FsmFloat::None();
  FsmFloat y = FsmFloat::None();
  FsmFloat z = FsmFloat::None();
  FsmBool local = true;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Apply();
};

}  // namespace engine
