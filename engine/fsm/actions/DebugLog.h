#pragma once
// Writes `text` to the log, prefixed with the machine and state.

#include "engine/fsm/FsmStateAction.h"
#include "engine/log/Log.h"

namespace engine {

class DebugLog : public FsmStateAction {
 public:
  FsmString text;
  log::Level logLevel = log::Level::Info;

  void Reset() override;
  void OnEnter() override;
};

}  // namespace engine
