/*
 * Writes one line on entry, such as "machine [state]: text", leaving out the bracketed part when
 * there is no state.
 */
#include "engine/fsm/actions/DebugLog.h"

#include "engine/fsm/Fsm.h"

namespace engine {

void DebugLog::Reset() {
  text = FsmString();
  logLevel = log::Level::Info;
}

void DebugLog::OnEnter() {
  std::string line = Fsm()->Describe();
  if (State()) line += " [" + State()->name() + "]";
  log::Write(logLevel, line + ": " + text.Value());
  Finish();
}

}  // namespace engine
