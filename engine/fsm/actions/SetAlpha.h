#pragma once
// Sets only the alpha of gameObject's sprite renderer or UI graphic.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetAlpha : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmFloat alpha = 1.0f;
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Apply();
};

}  // namespace engine
