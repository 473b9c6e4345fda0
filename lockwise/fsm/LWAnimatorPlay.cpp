/*
 * Requests an animator state on entering and, with everyFrame, again from Apply. Both paths
 * resolve the target anew and go through Play, which shares the cached animator lookup with
 * LWAnimatorStop.
 */
#include "lockwise/fsm/LWAnimatorPlay.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace lockwise {

engine::Animator* LWAnimatorOf(engine::GameObject& go, engine::Ref<engine::Animator>& cached) {
  engine::Animator* a = cached.Get();
  // The target may resolve to another object than last time, so a live cached animator is kept
  // only if it sits on this one.
  if (!a || a->gameObject() != &go) {
    a = go.GetComponent<engine::Animator>();
    cached = a;
  }
  return a;
}

void LWAnimatorPlay::Reset() {
  targetObject = engine::FsmOwnerDefault::Owner();
  stateName = engine::FsmString::None();
  layer = engine::FsmInt::None();
  normalizedTime = engine::FsmFloat::None();
  everyFrame = false;
}

void LWAnimatorPlay::OnEnter() {
  engine::GameObject* go = Resolve(targetObject);
  if (!go) {
    Finish();
    return;
  }
  Play(*go);
  if (!everyFrame.Value()) Finish();
}

void LWAnimatorPlay::Apply() {
  // A target lost while repeating just skips the frame; the action does not finish.
  if (engine::GameObject* go = Resolve(targetObject)) Play(*go);
}

void LWAnimatorPlay::Play(engine::GameObject& go) {
  engine::Animator* animator = LWAnimatorOf(go, m_animator);
  if (!animator) return;
  if (!animator->enabled()) animator->SetEnabled(true);
  animator->Play(stateName.Value(), layer.IsNone() ? -1 : layer.Value(),
                 normalizedTime.IsNone() ? engine::Animator::kDefaultTime : normalizedTime.Value());
}

}  // namespace lockwise
