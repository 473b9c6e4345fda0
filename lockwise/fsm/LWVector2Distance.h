#pragma once
// Stores the distance between the x,y parts of two vectors (z ignored) in
// storeDistance: on enter and, with everyFrame, every frame. Without
// everyFrame it finishes on enter.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace lockwise {

class LWVector2Distance : public engine::EveryFrameAction {
 public:
  engine::FsmVector3 oneVariable = engine::FsmVector3::None();
  engine::FsmVector3 towVariable = engine::FsmVector3::None();
  engine::FsmFloat storeDistance = engine::FsmFloat::None();

  void Reset() override;

 private:
  void Apply() override;
};

}  // namespace lockwise
