#pragma once
// intVariable = intValue.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetIntValue : public FsmStateAction {
 public:
  FsmInt intVariable = FsmInt::None();
  FsmInt intValue = 0;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace engine
