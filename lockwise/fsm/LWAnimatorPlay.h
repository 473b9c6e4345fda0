#pragma once
// Plays stateName on targetObject's animator: enables a disabled animator,
// then plays on `layer` (none: the first layer that has the state) from
// normalizedTime (none: the animator's default start). Finishes unless
// everyFrame, which repeats the request every frame while the state is
// active. A missing object finishes at once.

#include "engine/core/Ref.h"
#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace lockwise {

class LWAnimatorPlay : public engine::EveryFrameAction {
 public:
  engine::FsmOwnerDefault targetObject;
  engine::FsmString stateName = engine::FsmString::None();
  engine::FsmInt layer = engine::FsmInt::None();
  engine::FsmFloat normalizedTime = engine::FsmFloat::None();

  void Reset() override;
  void OnEnter() override;

 protected:
  void Apply() override;

 private:
  void Play(engine::GameObject& go);

  engine::Ref<engine::Animator> m_animator;
};

// The animator of `go`, reusing `cached` while it is still that object's.
engine::Animator* LWAnimatorOf(engine::GameObject& go, engine::Ref<engine::Animator>& cached);

}  // namespace lockwise
