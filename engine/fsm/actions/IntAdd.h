#pragma once
// intVariable += add (once, or every frame).

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class IntAdd : public EveryFrameAction {
 public:
  FsmInt intVariable = FsmInt::None();
  FsmInt add = 1;

  void Reset() override;

 protected:
  void Apply() override;
};

}  // namespace engine
