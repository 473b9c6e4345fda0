/*
 * Declares an assignment that runs once, or each frame to hold the variable at boolValue.
 */
#pragma once
// boolVariable = boolValue.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class SetBoolValue : public EveryFrameAction {
 public:
  FsmBool boolVariable = FsmBool::None();
  FsmBool boolValue = false;

  void Reset() override;

 protected:
  void Apply() override;
};

}  // namespace engine
