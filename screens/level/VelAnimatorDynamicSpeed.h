#pragma once
// Plays targetObject's animator ever faster (or slower): its speed becomes
// speed * (1 + Acceleration) on enter and is multiplied by
// (1 + Acceleration) again every frame while the state is active. Without a
// target or an animator it finishes; otherwise it never does.

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {
class Animator;
}

namespace lockwise {

class VelAnimatorDynamicSpeed : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault targetObject;
  engine::FsmFloat speed;
  engine::FsmFloat Acceleration;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

  float currentSpeed() const { return _speed; }

 private:
  void DoPlaybackSpeed();

  engine::Ref<engine::Animator> _animator;
  float _speed = 0;
  float _curState = 1;
  float _constSpeed = 1;
};

}  // namespace lockwise
