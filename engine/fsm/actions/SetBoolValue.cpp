/*
 * Copies boolValue into the variable, reading it again on each Apply.
 */
#include "engine/fsm/actions/SetBoolValue.h"

namespace engine {

void SetBoolValue::Reset() {
  boolVariable = FsmBool::None();
  boolValue = false;
  everyFrame = false;
}

void SetBoolValue::Apply() { boolVariable.SetValue(boolValue.Value()); }

}  // namespace engine
