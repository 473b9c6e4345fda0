#pragma once
// Sets the global variable `variableName` (declared in FsmGlobals.json) to
// `value`, converting int <-> float and vector2 <-> vector3.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetGlobalVariable : public FsmStateAction {
 public:
  FsmString variableName;
  FsmVar value;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;
  Status Validate() const override;

 private:
  void Apply();
  bool m_warned = false;
};

}  // namespace engine
