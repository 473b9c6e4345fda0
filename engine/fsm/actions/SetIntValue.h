/*
 * Declares an integer assignment, run once or each frame; the target starts as none.
 */
#pragma once
// intVariable = intValue.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class SetIntValue : public EveryFrameAction {
 public:
  FsmInt intVariable = FsmInt::None();
  FsmInt intValue = 0;

  void Reset() override;

 protected:
  void Apply() override;
};

}  // namespace engine
