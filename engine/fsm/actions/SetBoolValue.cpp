#include "engine/fsm/actions/SetBoolValue.h"

namespace engine {

void SetBoolValue::Reset() {
  boolVariable = FsmBool::None();
  boolValue = false;
  everyFrame = false;
}

void SetBoolValue::OnEnter() {
  boolVariable.SetValue(boolValue.Value());
  if (!everyFrame.Value()) Finish();
}

void SetBoolValue::OnUpdate() { boolVariable.SetValue(boolValue.Value()); }

}  // namespace engine
