/*
 * Turns a bool into one of two events; with everyFrame it sends again on every update.
 */
#include "engine/fsm/actions/BoolTest.h"

namespace engine {

void BoolTest::Reset() {
  boolVariable = false;
  isTrue = isFalse = FsmEvent::None();
  everyFrame = false;
}

void BoolTest::Apply() { SendEvent(boolVariable.Value() ? isTrue : isFalse); }

}  // namespace engine
