#pragma once
// The usual stage transition: the camera jumps to the new stage and the
// stage buttons are updated at once.

#include "lockwise/stage/LWStageTransitionBase.h"

namespace lockwise {

class LWStageTransitionDefault : public LWStageTransitionBase {
 protected:
  bool transformLogic() override;
};

}  // namespace lockwise
