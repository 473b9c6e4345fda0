#pragma once
// Activates or deactivates gameObject (with recursive, its descendants too);
// with resetOnExit the opposite is applied when the state is left.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class ActivateGameObject : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmBool activate = true;
  FsmBool recursive = false;
  FsmBool resetOnExit = false;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void Apply(bool active);
  Ref<GameObject> m_applied;
};

}  // namespace engine
