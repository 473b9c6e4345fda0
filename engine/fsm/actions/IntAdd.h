#pragma once
// intVariable += add (once, or every frame).

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class IntAdd : public FsmStateAction {
 public:
  FsmInt intVariable = FsmInt::None();
  FsmInt add = 1;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace engine
