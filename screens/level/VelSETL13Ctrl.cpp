/*
 * Copies the action's value into the shared flag, so false clears what an earlier true had set.
 */
#include "screens/level/VelSETL13Ctrl.h"

#include "lockwise/shared/KRInstance.h"

namespace lockwise {

void VelSETL13Ctrl::OnEnter() {
  SetL13();
  Finish();
}

void VelSETL13Ctrl::SetL13() { KRInstance::SP()->isSet = isSet.Value(); }

}  // namespace lockwise
