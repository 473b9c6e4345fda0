#pragma once
// Sends sendEvent[i] for the first i with compareTo[i] == intVariable; the
// two lists have the same length. No match sends nothing.

#include <vector>

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class IntSwitch : public EveryFrameAction {
 public:
  FsmInt intVariable = 0;
  std::vector<FsmInt> compareTo;
  std::vector<FsmEvent> sendEvent;

  void Reset() override;
  Status Validate() const override;

 private:
  void Apply() override;
};

}  // namespace engine
