/*
 * Resolves the target and its animator, then delegates to LWAnimatorStop::Freeze with time 0; a
 * layer of None becomes -1, and the action finishes even when either is missing.
 */
#include "lockwise/fsm/LWAnimatorStopStart.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "lockwise/fsm/LWAnimatorPlay.h"
#include "lockwise/fsm/LWAnimatorStop.h"

namespace lockwise {

void LWAnimatorStopStart::OnEnter() {
  if (engine::GameObject* go = Resolve(targetObject))
    if (engine::Animator* animator = LWAnimatorOf(*go, m_animator))
      LWAnimatorStop::Freeze(*animator, stateName.Value(), layer.IsNone() ? -1 : layer.Value(), 0.0f);
  Finish();
}

}  // namespace lockwise
