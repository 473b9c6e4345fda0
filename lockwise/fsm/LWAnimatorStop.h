#pragma once
// Freezes targetObject in one pose of stateName: plays it on `layer` (none:
// the first layer that has it) at normalizedTime (none: 0, the first frame),
// applies that pose at once and disables the animator. Finishes.

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace lockwise {

class LWAnimatorStop : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault targetObject;
  engine::FsmString stateName = engine::FsmString::None();
  engine::FsmInt layer = engine::FsmInt::None();
  engine::FsmFloat normalizedTime = engine::FsmFloat::None();

  void OnEnter() override;

  // Plays, applies the pose with a zero step and disables the animator.
  static void Freeze(engine::Animator& animator, const std::string& state, int layer, float time);

 private:
  engine::Ref<engine::Animator> m_animator;
};

}  // namespace lockwise
