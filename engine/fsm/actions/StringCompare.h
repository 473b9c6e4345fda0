#pragma once
// Compares stringVariable with compareTo (exactly); sends equalEvent or
// notEqualEvent and stores the result in storeResult when bound.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class StringCompare : public EveryFrameAction {
 public:
  FsmString stringVariable;
  FsmString compareTo;
  FsmEvent equalEvent;
  FsmEvent notEqualEvent;
  FsmBool storeResult = FsmBool::None();

  void Reset() override;

 private:
  void Apply() override;
};

}  // namespace engine
