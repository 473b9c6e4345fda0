#pragma once
// Moves gameObject to `vector`; x, y and z, when not none, replace single
// coordinates (of `vector`, or of the current position when vector is none).
// local: relative to the parent (default), else in world space.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class SetPosition : public EveryFrameAction {
 public:
  FsmOwnerDefault gameObject;
  FsmVector3 vector = FsmVector3::None();
  FsmFloat x = FsmFloat::None();
  FsmFloat y = FsmFloat::None();
  FsmFloat z = FsmFloat::None();
  FsmBool local = true;

  void Reset() override;

 private:
  void Apply() override;
};

}  // namespace engine
