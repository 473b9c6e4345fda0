#pragma once
// Calls the invokable method `method` (registered with .Method) of the
// `component` component on gameObject, with `argument` when the method takes
// one (an int, float, bool or string), and finishes. Constant names are
// checked at load: the type must be a registered component with that method,
// and the argument must match what the method takes.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class CallMethod : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString component;
  FsmString method;
  FsmVar argument;

  void Reset() override;
  void OnEnter() override;
  Status Validate() const override;

 private:
  void Call(GameObject& go) const;
};

}  // namespace engine
