#pragma once
// Shared part of the tween actions: timing parameters, and finishing (with
// finishEvent) once the tween has run to its end. Leaving the state stops a
// running tween where it is, unless stopOnExit is false.

#include "engine/fsm/FsmStateAction.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAction : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmFloat duration = 1.0f;
  FsmFloat delay = 0.0f;
  Ease ease = Ease::Linear;
  FsmBool realTime = false;
  FsmBool stopOnExit = true;
  FsmEvent finishEvent;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 protected:
  // Starts the tween on `go`; a dead handle when there is nothing to tween.
  virtual Tween StartTween(GameObject& go) = 0;

 private:
  void Done();
  Tween m_tween;
};

}  // namespace engine
