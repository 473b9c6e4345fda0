#pragma once
// Turns one event of its machine into a state change of another machine:
// when an event named listenerEvent reaches the machine while the state is
// active, FsmComponent moves to StateName (LWHelpUtils::ChangeFSMState) and,
// with eatEvents, the event is consumed so the own state's transition on it
// does not run. Never finishes; other events pass, and so does every
// event while FsmComponent is not set.

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {
class Fsm;
}

namespace lockwise {

class LWAnimatorEventToState : public engine::FsmStateAction {
 public:
  engine::Ref<engine::Fsm> FsmComponent;
  engine::FsmString StateName;
  engine::FsmString listenerEvent;
  engine::FsmBool eatEvents = false;

  bool OnEvent(engine::FsmEventId event) override;
};

}  // namespace lockwise
