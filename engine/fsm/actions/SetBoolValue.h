#pragma once
// boolVariable = boolValue.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetBoolValue : public FsmStateAction {
 public:
  FsmBool boolVariable = FsmBool::None();
  FsmBool boolValue = false;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace engine
