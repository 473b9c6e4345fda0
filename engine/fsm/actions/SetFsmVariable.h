#pragma once
// Sets the variable `variableName` of another machine (the machine named
// fsmName on gameObject; empty name: its first machine) to setValue,
// converting int <-> float and vector2 <-> vector3.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class SetFsmVariable : public EveryFrameAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString fsmName;
  FsmString variableName;
  FsmVar setValue;

  void Reset() override;
  void OnEnter() override;

 private:
  void Apply() override;
  bool m_warned = false;
};

}  // namespace engine
