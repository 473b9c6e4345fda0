#pragma once
// Sets the variable `variableName` of another machine (the machine named
// fsmName on gameObject; empty name: its first machine) to setValue,
// converting int <-> float and vector2 <-> vector3.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetFsmVariable : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString fsmName;
  FsmString variableName;
  FsmVar setValue;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Apply();
  bool m_warned = false;
};

}  // namespace engine
