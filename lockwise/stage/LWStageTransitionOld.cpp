/*
 * Replaces the interval in init(), which Init calls before placing the camera, so stage 3 sits at
 * x = 15.
 */
#include "lockwise/stage/LWStageTransitionOld.h"

namespace lockwise {

void LWStageTransitionOld::init() { m_Interval = kOldInterval; }

bool LWStageTransitionOld::transformLogic() {
  updateCamera();
  return true;
}

}  // namespace lockwise
