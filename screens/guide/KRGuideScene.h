#pragma once
// The tutorial's piece in the first level's scene: when it wakes it hands the
// level's state machines and their target states to the shared state and
// fills the table of tap areas afresh; when it starts it opens the guide
// panel for a player who has not finished the tutorial. Leaving the level
// takes the guide panel away with it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lockwise/fsm/ILWFsmDriver.h"

namespace engine {
class Fsm;
}

namespace lockwise {

class KRGuideScene : public engine::Component, public ILWFsmDriver {
 public:
  std::vector<engine::Ref<engine::Fsm>> FsmComponent;
  std::vector<std::string> State;

  void InitFSMState();
  void ForEachDrivenState(const Visit& visit) const override;

 protected:
  void Awake() override { InitFSMState(); }
  void Start() override;
  void OnDestroy() override;
};

}  // namespace lockwise
