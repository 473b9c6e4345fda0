/*
 * Adds to the current value, so everyFrame accumulates by frames, not by time.
 */
#include "engine/fsm/actions/IntAdd.h"

namespace engine {

void IntAdd::Reset() {
  intVariable = FsmInt::None();
  add = 1;
  everyFrame = false;
}

void IntAdd::Apply() { intVariable.SetValue(intVariable.Value() + add.Value()); }

}  // namespace engine
