#pragma once
// Compares integer1 with integer2 and sends equal, lessThan or greaterThan
// (integer1 < integer2 sends lessThan).

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class IntCompare : public EveryFrameAction {
 public:
  FsmInt integer1 = 0;
  FsmInt integer2 = 0;
  FsmEvent equal;
  FsmEvent lessThan;
  FsmEvent greaterThan;

  void Reset() override;

 private:
  void Apply() override;
};

}  // namespace engine
