#pragma once
// Sends sendEvent to eventTarget, at once or after `delay` game seconds;
// finishes once the event is sent. A delayed event is still sent when the
// state is left before it is due.

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SendEvent : public FsmStateAction {
 public:
  FsmEventTarget eventTarget;
  FsmEvent sendEvent;
  FsmFloat delay = 0.0f;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  FsmDelayedId m_pending = 0;
};

}  // namespace engine
