#pragma once
// A stage change driven by the state machine on the same object: the
// machine switches to "StartStageTransform" and animates the change as its
// content likes; it calls TransformMiddle when the camera is to jump (the
// stage buttons follow only then) and TransformEnd when it is done.

#include "engine/core/Ref.h"
#include "lockwise/stage/LWStageTransitionBase.h"

namespace engine {
class Fsm;
}

namespace lockwise {

class LWStageTransitionFsm : public LWStageTransitionBase {
 public:
  static constexpr const char* kStartState = "StartStageTransform";

  void TransformMiddle();
  void TransformEnd() {}

  engine::Fsm* fsm() const { return m_FsmComponent.Get(); }

 protected:
  void init() override;
  bool transformLogic() override;

 private:
  engine::Ref<engine::Fsm> m_FsmComponent;
};

}  // namespace lockwise
