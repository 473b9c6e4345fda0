#pragma once
// Stores a random integer from min to max (max included with inclusiveMax)
// in storeResult, drawn from the engine's Random.

#include <cstdint>

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class RandomInt : public FsmStateAction {
 public:
  FsmInt min = 0;
  FsmInt max = 100;
  FsmBool inclusiveMax = false;
  FsmInt storeResult = FsmInt::None();

  void Reset() override;
  void OnEnter() override;
};

}  // namespace engine
