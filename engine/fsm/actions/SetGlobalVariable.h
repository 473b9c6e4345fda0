#pragma once
// Sets the global variable `variableName` (declared in FsmGlobals.json) to
// `value`, converting int <-> float and vector2 <-> vector3.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class SetGlobalVariable : public EveryFrameAction {
 public:
  FsmString variableName;
  FsmVar value;

  void Reset() override;
  void OnEnter() override;
  Status Validate() const override;

 private:
  void Apply() override;
  bool m_warned = false;
};

}  // namespace engine
