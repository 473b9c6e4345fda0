/*
 * Moves the camera, then returns true so that Transform refreshes the stage buttons.
 */
#include "lockwise/stage/LWStageTransitionDefault.h"

namespace lockwise {

bool LWStageTransitionDefault::transformLogic() {
  updateCamera();
  return true;
}

}  // namespace lockwise
