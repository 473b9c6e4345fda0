#pragma once
// Copies the variable `variableName` of another machine (named fsmName on
// gameObject; empty name: its first machine) into storeValue, which must be
// bound to a variable of this machine.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class GetFsmVariable : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString fsmName;
  FsmString variableName;
  FsmVar storeValue;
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
