/*
 * Drives an animator's speed as a geometric series: OnEnter fixes the factor and applies it once,
 * then OnUpdate applies it again. The growth goes by updates, not by elapsed time, so a higher
 * frame rate speeds it up sooner.
 */
#include "screens/level/VelAnimatorDynamicSpeed.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace lockwise {

void VelAnimatorDynamicSpeed::Reset() {
  targetObject = engine::FsmOwnerDefault::Owner();
  speed = engine::FsmFloat::None();
  _curState = 1;
}

void VelAnimatorDynamicSpeed::OnEnter() {
  engine::GameObject* go = Resolve(targetObject);
  if (!go) {
    Finish();
    return;
  }
  _animator = go->GetComponent<engine::Animator>();
  _speed = speed.Value();
  if (!_animator) {
    Finish();
    return;
  }
  // With speed 2 and Acceleration 0.1 the factor is 1.1: 2.2 on enter, 2.42 after the next update.
  // Acceleration 0 keeps the speed, -0.5 halves it at each step and -1 stops the animator.
  _curState = _constSpeed + Acceleration.Value();
  DoPlaybackSpeed();
}

void VelAnimatorDynamicSpeed::OnUpdate() { DoPlaybackSpeed(); }

void VelAnimatorDynamicSpeed::DoPlaybackSpeed() {
  engine::Animator* animator = _animator.Get();
  // An animator that goes away later is skipped here; the action then stays unfinished.
  if (!animator) return;
  _speed *= _curState;
  animator->SetSpeed(_speed);
}

}  // namespace lockwise
