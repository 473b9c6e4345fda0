#pragma once
// The jump of LWStageTransitionDefault with the stage width of older levels
// (7.5), whatever the configuration says.

#include "lockwise/stage/LWStageTransitionBase.h"

namespace lockwise {

class LWStageTransitionOld : public LWStageTransitionBase {
 public:
  static constexpr float kOldInterval = 7.5f;

 protected:
  void init() override;
  bool transformLogic() override;
};

}  // namespace lockwise
