#pragma once
// Sends sendEvent to its machine on the frame after the state was entered,
// then finishes.

#include <cstdint>

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class NextFrameEvent : public FsmStateAction {
 public:
  FsmEvent sendEvent;

  void Reset() override { sendEvent = FsmEvent::None(); }
  void OnEnter() override;
  void OnUpdate() override;

 private:
  int64_t m_enteredFrame = 0;
};

}  // namespace engine
