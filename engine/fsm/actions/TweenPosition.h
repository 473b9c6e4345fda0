#pragma once
// Moves gameObject to `to` (local position by default, else world) over
// `duration` seconds with an ease.

#include "engine/fsm/actions/TweenAction.h"

namespace engine {

class TweenPosition : public TweenAction {
 public:
  FsmVector3 to;
  FsmBool local = true;

  void Reset() override;

 protected:
  Tween StartTween(GameObject& go) override;
};

}  // namespace engine
