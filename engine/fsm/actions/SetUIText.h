#pragma once
// Shows `text` in gameObject's UI text.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetUIText : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString text;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Apply();
};

}  // namespace engine
