#pragma once
// Compares stringVariable with compareTo (exactly); sends equalEvent or
// notEqualEvent and stores the result in storeResult when bound.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class StringCompare : public FsmStateAction {
 public:
  FsmString stringVariable;
  FsmString compareTo;
  FsmEvent equalEvent;
  FsmEvent notEqualEvent;
  FsmBool storeResult = FsmBool::None();
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Compare();
};

}  // namespace engine
