#pragma once
// Sends isTrue or isFalse by the value of boolVariable.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class BoolTest : public EveryFrameAction {
 public:
  FsmBool boolVariable = false;
  FsmEvent isTrue;
  FsmEvent isFalse;

  void Reset() override;

 protected:
  void Apply() override;
};

}  // namespace engine
