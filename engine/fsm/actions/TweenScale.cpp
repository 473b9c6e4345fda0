/*
 * Starts a scale tween for TweenAction to time and finish; the default target is unit scale.
 */
#include "engine/fsm/actions/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void TweenScale::Reset() {
  TweenAction::Reset();
  to = Vec3{1, 1, 1};
}

Tween TweenScale::StartTween(GameObject& go) {
  return Tweens::Scale(*go.transform(), to.Value(), duration.Value());
}

}  // namespace engine
