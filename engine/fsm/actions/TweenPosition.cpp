/*
 * Starts a move in local or world space; TweenAction then applies ease and delay.
 */
#include "engine/fsm/actions/TweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void TweenPosition::Reset() {
  // Restores the shared timing fields, which would otherwise keep their old values.
  TweenAction::Reset();
  to = Vec3{};
  local = true;
}

Tween TweenPosition::StartTween(GameObject& go) {
  Transform& t = *go.transform();
  return local.Value() ? Tweens::MoveLocal(t, to.Value(), duration.Value())
                       : Tweens::Move(t, to.Value(), duration.Value());
}

}  // namespace engine
