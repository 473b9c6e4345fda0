/*
 * Awards with isNow as the announce flag, then ends the action.
 */
#include "screens/album/VelAchDelayDisplay.h"

namespace lockwise {

void VelAchDelayDisplay::OnEnter() {
  Award(isNow.Value());
  Finish();
}

}  // namespace lockwise
