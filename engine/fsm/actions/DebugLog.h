#pragma once
// Writes `text` to the state-machine log, prefixed with the machine and state.

#include "engine/fsm/FsmLog.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {

class DebugLog : public FsmStateAction {
 public:
  FsmString text;
  FsmLogLevel logLevel = FsmLogLevel::Info;

  void Reset() override;
  void OnEnter() override;
};

}  // namespace engine
