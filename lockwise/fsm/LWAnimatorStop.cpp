/*
 * Holds an animator on one pose of a state, then finishes, even when no object or animator was
 * found.
 */
#include "lockwise/fsm/LWAnimatorStop.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "lockwise/fsm/LWAnimatorPlay.h"

namespace lockwise {

void LWAnimatorStop::Freeze(engine::Animator& animator, const std::string& state, int layer, float time) {
  animator.Play(state, layer, time);
  // The zero step applies the requested state without advancing time, and must come before the
  // animator is disabled.
  animator.Update(0);
  animator.SetEnabled(false);
}

void LWAnimatorStop::OnEnter() {
  if (engine::GameObject* go = Resolve(targetObject))
    if (engine::Animator* animator = LWAnimatorOf(*go, m_animator))
      Freeze(*animator, stateName.Value(), layer.IsNone() ? -1 : layer.Value(),
             normalizedTime.IsNone() ? 0.0f : normalizedTime.Value());
  Finish();
}

}  // namespace lockwise
