#include "engine/fsm/actions/SetIntValue.h"

namespace engine {

void SetIntValue::Reset() {
  intVariable = FsmInt::None();
  intValue = 0;
  everyFrame = false;
}

void SetIntValue::OnEnter() {
  intVariable.SetValue(intValue.Value());
  if (!everyFrame.Value()) Finish();
}

void SetIntValue::OnUpdate() { intVariable.SetValue(intValue.Value()); }

}  // namespace engine
