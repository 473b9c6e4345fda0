#pragma once
// Scales gameObject (local scale) to `to` over `duration` seconds with an ease.

#include "engine/fsm/actions/TweenAction.h"

namespace engine {

class TweenScale : public TweenAction {
 public:
  FsmVector3 to = Vec3{1, 1, 1};

  void Reset() override;

 protected:
  Tween StartTween(GameObject& go) override;
};

}  // namespace engine
