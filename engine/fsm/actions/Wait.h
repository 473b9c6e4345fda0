#pragma once
// Waits `time` seconds (game clock, or real clock with realTime), then
// finishes and sends finishEvent. A time of 0 or less finishes at once.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class Wait : public FsmStateAction {
 public:
  FsmFloat time = 1.0f;
  FsmEvent finishEvent;
  FsmBool realTime = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  float m_elapsed = 0;
};

}  // namespace engine
