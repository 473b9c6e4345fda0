#include "engine/fsm/actions/BoolTest.h"

namespace engine {

void BoolTest::Reset() {
  boolVariable = false;
  isTrue = isFalse = FsmEvent::None();
  everyFrame = false;
}

void BoolTest::OnEnter() {
  SendEvent(boolVariable.Value() ? isTrue : isFalse);
  if (!everyFrame.Value()) Finish();
}

void BoolTest::OnUpdate() { SendEvent(boolVariable.Value() ? isTrue : isFalse); }

}  // namespace engine
