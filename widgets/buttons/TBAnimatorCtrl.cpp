/*
 * Drives the object's animator by switching it on and off around named states, and passes
 * animation events on to callbacks together with the current clip name. The animator is looked up
 * lazily, and without one the playback calls do nothing to it. Play and Resume enable it; Stop,
 * Freeze and the end of a non-looping state disable it.
 */
#include "widgets/buttons/TBAnimatorCtrl.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tamber {

engine::Animator* TBAnimatorCtrl::animator() {
  // Play may come before Start (from another component's Start).
  if (!m_animator) m_animator = gameObject()->GetComponent<engine::Animator>();
  return m_animator.Get();
}

// Without auto-play the animator is switched off here. With it, no Play call has supplied a name,
// so the name is taken from the clip on layer 0, if there is one.
void TBAnimatorCtrl::Start() {
  m_animator = gameObject()->GetComponent<engine::Animator>();
  engine::Animator* a = m_animator.Get();
  if (!a) return;
  a->SetEnabled(m_IsAutoPlay);
  if (m_IsAutoPlay)
    if (const engine::AnimationClip* clip = a->GetCurrentClip(0)) m_clipName = clip->name();
}

// The name is stored even when there is no animator. Enabling is needed because a stop or a
// finished clip leaves the animator off.
void TBAnimatorCtrl::Play(const std::string& name, int layer, float normalizedTime) {
  m_clipName = name;
  engine::Animator* a = animator();
  if (!a) return;
  a->Play(name, layer, normalizedTime);
  a->SetEnabled(true);
}

void TBAnimatorCtrl::Stop() {
  if (engine::Animator* a = animator()) a->SetEnabled(false);
}

void TBAnimatorCtrl::Pasue() { Stop(); }

void TBAnimatorCtrl::Resume() {
  if (engine::Animator* a = animator()) a->SetEnabled(true);
}

void TBAnimatorCtrl::Freeze(const std::string& name, float normalizedTime) {
  engine::Animator* a = animator();
  if (!a) return;
  a->Play(name, 0, normalizedTime);
  // A zero step applies the requested pose without advancing time; it has to come before the
  // animator is switched off.
  a->Update(0);
  a->SetEnabled(false);
}

void TBAnimatorCtrl::StopBegain(const std::string& name) { Freeze(name, 0); }
void TBAnimatorCtrl::StopEnd(const std::string& name) { Freeze(name, 1); }

void TBAnimatorCtrl::onTBAnimateComplete() {
  engine::Animator* a = animator();
  if (!a) return;
  if (a->GetCurrentState(0).loop) {
    if (onLoopComplete) onLoopComplete(m_clipName);
    return;
  }
  // Disabled before the callback, so that an onComplete handler can call Play for the next clip
  // and leave the animator running.
  a->SetEnabled(false);
  if (onComplete) onComplete(m_clipName);
}

void TBAnimatorCtrl::onTBEvent(const std::string& eventName) {
  if (onEvent) onEvent(m_clipName, eventName);
}

void RegisterAnimatorCtrlTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  using Ctrl = TBAnimatorCtrl;
  // The cast picks the one-argument Play out of its two overloads.
  engine::RegisterComponent<Ctrl>("TBAnimatorCtrl")
      .Field("m_IsAutoPlay", &Ctrl::m_IsAutoPlay)
      .Method("Play", static_cast<void (Ctrl::*)(const std::string&)>(&Ctrl::Play))
      .Method("Stop", &Ctrl::Stop)
      .Method("Pasue", &Ctrl::Pasue)
      .Method("Resume", &Ctrl::Resume)
      .Method("StopBegain", &Ctrl::StopBegain)
      .Method("StopEnd", &Ctrl::StopEnd)
      .Method("onTBAnimateComplete", &Ctrl::onTBAnimateComplete)
      .Method("onTBEvent", &Ctrl::onTBEvent);
}

}  // namespace Tamber
