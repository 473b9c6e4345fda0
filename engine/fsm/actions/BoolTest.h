#pragma once
// Sends isTrue or isFalse by the value of boolVariable.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class BoolTest : public FsmStateAction {
 public:
  FsmBool boolVariable = false;
  FsmEvent isTrue;
  FsmEvent isFalse;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace engine
