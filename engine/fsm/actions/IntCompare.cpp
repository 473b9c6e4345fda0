/*
 * Picks exactly one of three events per Apply; 3 against 5 sends lessThan. Equality is tested
 * first.
 */
#include "engine/fsm/actions/IntCompare.h"

namespace engine {

void IntCompare::Reset() {
  integer1 = 0;
  integer2 = 0;
  equal = lessThan = greaterThan = FsmEvent::None();
  everyFrame = false;
}

void IntCompare::Apply() {
  const int a = integer1.Value(), b = integer2.Value();
  SendEvent(a == b ? equal : (a < b ? lessThan : greaterThan));
}

}  // namespace engine
