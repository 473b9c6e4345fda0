/*
 * Copies intValue into the variable, reading it again on each Apply.
 */
#include "engine/fsm/actions/SetIntValue.h"

namespace engine {

void SetIntValue::Reset() {
  intVariable = FsmInt::None();
  intValue = 0;
  everyFrame = false;
}

void SetIntValue::Apply() { intVariable.SetValue(intValue.Value()); }

}  // namespace engine
