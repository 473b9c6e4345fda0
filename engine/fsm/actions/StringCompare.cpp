#include "engine/fsm/actions/StringCompare.h"

namespace engine {

void StringCompare::Reset() {
  stringVariable = FsmString();
  compareTo = FsmString();
  equalEvent = notEqualEvent = FsmEvent::None();
  storeResult = FsmBool::None();
  everyFrame = false;
}

void StringCompare::Compare() {
  const bool equal = stringVariable.Value() == compareTo.Value();
  if (!storeResult.IsNone()) storeResult.SetValue(equal);
  SendEvent(equal ? equalEvent : notEqualEvent);
}

void StringCompare::OnEnter() {
  Compare();
  if (!everyFrame.Value()) Finish();
}

void StringCompare::OnUpdate() { Compare(); }

}  // namespace engine
