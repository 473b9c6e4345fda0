#pragma once
// Compares integer1 with integer2 and sends equal, lessThan or greaterThan
// (integer1 < integer2 sends lessThan).

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class IntCompare : public FsmStateAction {
 public:
  FsmInt integer1 = 0;
  FsmInt integer2 = 0;
  FsmEvent equal;
  FsmEvent lessThan;
  FsmEvent greaterThan;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Compare();
};

}  // namespace engine
