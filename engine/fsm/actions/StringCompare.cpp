/*
 * Compares two strings, then reports the outcome as a stored bool and an event.
 */
#include "engine/fsm/actions/StringCompare.h"

namespace engine {

void StringCompare::Reset() {
  stringVariable = FsmString();
  compareTo = FsmString();
  equalEvent = notEqualEvent = FsmEvent::None();
  storeResult = FsmBool::None();
  everyFrame = false;
}

void StringCompare::Apply() {
  const bool equal = stringVariable.Value() == compareTo.Value();
  // Stored before sending, so the result is in place when the event is handled.
  if (!storeResult.IsNone()) storeResult.SetValue(equal);
  SendEvent(equal ? equalEvent : notEqualEvent);
}

}  // namespace engine
