#pragma once
// Sends sendEvent[i] for the first i with compareTo[i] == intVariable; the
// two lists have the same length. No match sends nothing.

#include <vector>

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class IntSwitch : public FsmStateAction {
 public:
  FsmInt intVariable = 0;
  std::vector<FsmInt> compareTo;
  std::vector<FsmEvent> sendEvent;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;
  Status Validate() const override;

 private:
  void Switch();
};

}  // namespace engine
