/*
 * Declares a one-shot action whose variable starts, and is reset, to none.
 */
#pragma once
// boolVariable = !boolVariable.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class BoolFlip : public FsmStateAction {
 public:
  FsmBool boolVariable = FsmBool::None();

  void Reset() override { boolVariable = FsmBool::None(); }
  void OnEnter() override;
};

}  // namespace engine
