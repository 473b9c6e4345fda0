#pragma once
// Copies the variable `variableName` of another machine (named fsmName on
// gameObject; empty name: its first machine) into storeValue, which must be
// bound to a variable of this machine.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class GetFsmVariable : public EveryFrameAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString fsmName;
  FsmString variableName;
  FsmVar storeValue;

  void Reset() override;
  void OnEnter() override;
  Status Validate() const override;

 private:
  void Apply() override;
  bool m_warned = false;
};

}  // namespace engine
