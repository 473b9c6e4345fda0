#pragma once
// Destroys targetObject (the owner by default) at once when delay <= 0,
// otherwise after `delay` game seconds; finishes at once either way. A
// delayed destroy still happens when the state is left or the scene
// changes meanwhile (it waits on the director's persistent object).

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWDestroySelf : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault targetObject;
  engine::FsmFloat delay = 0.0f;

  void Reset() override;
  void OnEnter() override;
};

}  // namespace lockwise
