#include "engine/fsm/actions/TweenAction.h"

namespace engine {

void TweenAction::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  duration = 1.0f;
  delay = 0.0f;
  ease = Ease::Linear;
  realTime = false;
  stopOnExit = true;
  finishEvent = FsmEvent::None();
}

void TweenAction::OnEnter() {
  m_tween = Tween();
  GameObject* go = Resolve(gameObject);
  if (go) m_tween = StartTween(*go);
  if (!m_tween.IsActive()) {
    Done();
    return;
  }
  m_tween.SetEase(ease).SetDelay(delay.Value()).SetRealtime(realTime.Value());
}

// Tweens advance after the update phase; the end is seen on the next update.
void TweenAction::OnUpdate() {
  if (!m_tween.IsActive()) Done();
}

void TweenAction::OnExit() {
  if (stopOnExit.Value()) m_tween.Kill(false);
  m_tween = Tween();
}

void TweenAction::Done() {
  Finish();
  SendEvent(finishEvent);
}

}  // namespace engine
