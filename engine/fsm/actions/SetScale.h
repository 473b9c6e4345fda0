#pragma once
// Sets gameObject's local scale to `vector`; x, y and z, when not none,
// replace single axes (of `vector`, or of the current scale).

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class SetScale : public EveryFrameAction {
 public:
  FsmOwnerDefault gameObject;
  FsmVector3 vector = FsmVector3::None();
  FsmFloat x = FsmFloat::None();
  FsmFloat y = FsmFloat::None();
  FsmFloat z = FsmFloat::None();

  void Reset() override;

 private:
  void Apply() override;
};

}  // namespace engine
