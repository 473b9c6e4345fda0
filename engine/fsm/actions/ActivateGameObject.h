#pragma once
// Activates or deactivates gameObject (with recursive, its descendants too);
// with resetOnExit the opposite is applied when the state is left.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class ActivateGameObject : public EveryFrameAction {
 public:
  FsmOwnerDefault gameObject;
  FsmBool activate = true;
  FsmBool recursive = false;
  FsmBool resetOnExit = false;

  void Reset() override;
  void OnEnter() override;
  void OnExit() override;

 protected:
  void Apply() override;

 private:
  Ref<GameObject> m_applied;
};

}  // namespace engine
