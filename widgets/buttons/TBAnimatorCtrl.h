#pragma once
// A thin controller over the object's animator: play a named state, stop,
// pause, resume, freeze on the first or last frame, and report completion
// and animation events by clip name. Clips call onTBAnimateComplete (at
// their end) and onTBEvent(name) through animation events.

#include <functional>
#include <limits>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tamber {

class TBAnimatorCtrl : public engine::Component {
 public:
  bool m_IsAutoPlay = false;
  std::function<void(const std::string& clip)> onComplete;
  std::function<void(const std::string& clip)> onLoopComplete;
  std::function<void(const std::string& clip, const std::string& event)> onEvent;
  engine::Ref<engine::Animator> m_animator;
  std::string m_clipName;
  engine::AnimatorStateInfo m_curAnimationState;  // held, never used

  void Play(const std::string& name) { Play(name, 0, 0); }
  void Play(const std::string& name, int layer, float normalizedTime);
  void Stop();
  void Pasue();
  void Resume();
  // Shows the first (StopBegain) or last (StopEnd) frame of `name` on layer 0
  // and freezes there.
  void StopBegain(const std::string& name);
  void StopEnd(const std::string& name);

  // Called by animation events.
  void onTBAnimateComplete();
  void onTBEvent(const std::string& eventName);

  const std::string& clipName() const { return m_clipName; }

 protected:
  void Start() override;

 private:
  engine::Animator* animator();
  void Freeze(const std::string& name, float normalizedTime);
};

// Registers TBAnimatorCtrl. Called from RegisterTamberTypes.
void RegisterAnimatorCtrlTypes();

}  // namespace Tamber
