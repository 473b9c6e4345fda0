#pragma once
// Makes its machine continue in its current state when its object is
// disabled and enabled again, instead of restarting. Finishes on enter.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWInitState : public engine::FsmStateAction {
 public:
  void Awake() override;
  void OnEnter() override;
};

}  // namespace lockwise
