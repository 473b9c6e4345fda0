#pragma once
// Base of actions that do their work once on enter and finish, or, with
// everyFrame, again every frame while the state is active.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class EveryFrameAction : public FsmStateAction {
 public:
  FsmBool everyFrame = false;

  void OnEnter() override {
    Apply();
    if (!everyFrame.Value()) Finish();
  }
  void OnUpdate() override { Apply(); }

 protected:
  virtual void Apply() = 0;
};

}  // namespace engine
