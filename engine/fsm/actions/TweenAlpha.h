#pragma once
// Fades the alpha of gameObject's sprite renderer or UI graphic to `to` over
// `duration` seconds with an ease.

#include "engine/fsm/actions/TweenAction.h"

namespace engine {

class TweenAlpha : public TweenAction {
 public:
  FsmFloat to = 0.0f;

  void Reset() override;

 protected:
  Tween StartTween(GameObject& go) override;
};

}  // namespace engine
